// The Friend tab: one card for each real friend, by rank, with the first three decorated.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/social/user_info.h"

namespace vellora {

class FriendInterface;
namespace ui {
class ScrollView;
}

class HudFriendList : public Component {
 public:
  void Init(const std::vector<UserInfo>& users);
  void AddFriend(const UserInfo& user);
  // Cuts a name of more than nine characters and marks the cut.
  static std::string TrimName(const std::string& name);

  void Bind(Binder& bind) override;

  std::vector<Ref<FriendInterface>> _listFriend;

 private:
  Ref<ui::ScrollView> _scrollRect;
  Ref<Object> _content;
  Ref<Object> _vacancies;  // Empty places behind the cards, for a list that does not fill the view.
  std::string _friendItem;
  int countRank = 1;
};

}  // namespace vellora
