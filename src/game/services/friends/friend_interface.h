// One card of a friends leaderboard.
#pragma once

#include "engine/core/component.h"
#include "game/services/social/user_info.h"

namespace vellora {

namespace ui {
class Image;
class Text;
}  // namespace ui

class FriendInterface : public Component {
 public:
  // Everything but the avatar. Ranks count from 1.
  void Show(const UserInfo& user, int rank);

  void Bind(Binder& bind) override;

  Ref<ui::Image> _avatar, _left, _right, _imgRank;
  Ref<ui::Text> _name, _score, _rank;

 private:
  // The looks of the first ranks, and then the one of all the others.
  struct Honour {
    std::string laurel;
    std::string badge;
    Colour colour{1.0f};
  };

  std::vector<Honour> _honours;
};

}  // namespace vellora
