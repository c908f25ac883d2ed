// The top-runs page: a tournament tab and the leaderboard of real friends.
#pragma once

#include <array>
#include <string>

#include "engine/core/routine.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class ButtonTitle;
class HudFriendList;
namespace ui {
class Image;
}

class HudTopRun : public BaseHUDScreen {
 public:
  enum class Tag { Tournament, Friend, NONE };

  static inline Ref<HudTopRun> Instance;

  // The caller starts the routine. A failed download leaves the image as it was.
  static Routine DownloadAvatar(Ref<ui::Image> image, std::string address, float delay);

  void InitIn() override;
  void InitOut() override {}
  void InitShop();
  void SwitchTag(Tag tag, bool animate);
  Tag GetPrevTag() const { return _prevTag; }
  void OnClickButtonFriend();
  void OnClickButtonTournament();

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  Tag _tag = Tag::NONE;
  Tag _prevTag = Tag::NONE;

 private:
  Ref<Object> PanelOf(Tag tag) const;
  Routine Enter(Tag tag, bool forward);

  Ref<Object> _rectButton;
  std::array<Ref<ButtonTitle>, 2> _listTag;
  Ref<HudFriendList> _tagFriendList;
  Ref<Object> _tagTournament;
  Ref<Object> _loading;
  RoutineHandle _entering;
};

}  // namespace vellora
