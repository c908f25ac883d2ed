// A strip of friends for the main menu. Nothing in the game shows it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace vellora {

// Declares a panel that offers either an invitation to sign in or a list of friends, with calls to
// slide it in and out.
class FriendInterface;
namespace ui {
class Group;
class Image;
class Rect;
class ScrollView;
}  // namespace ui

class HudSocialCotroller : public Component {
 public:
  // Set in OnCreated, so it is empty until the component has been created.
  static inline Ref<HudSocialCotroller> Instance;

  void InitSocial();
  void InitFriendList();
  void SetIn();
  void SetOut();

  static std::string TrimName(const std::string& name);
  static Routine DownloadAvatar(Ref<ui::Image> image, std::string address, float delay);
  static float GetWorldCornersWidth(const ui::Rect& panel);

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;

  // Raised by InitSocial when online and linked, or by SetIn once its fade ends. SetOut lowers it.
  bool _isUdpate = false;

 private:
  Ref<ui::Group> _group;
  Ref<Object> _rectLogin;
  Ref<ui::ScrollView> _rectFriend;
  Ref<Object> _content;
  std::vector<Ref<FriendInterface>> _listFriend;
  // True until the first InitFriendList, which uses it up to fade the panel in once.
  bool _firstInit = true;
};

}  // namespace vellora
