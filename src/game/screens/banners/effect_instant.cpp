/*
 * Fills the banners from the design tables, the save data, the friends list and the runner's
 * score. Each Bind ties a banner to its parts, which has to happen before Init or InitFriend sets
 * them. The daily and friend banners can then be refreshed during the run through UpdateValue and
 * ShowGap.
 */
#include "game/screens/banners/effect_instant.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/friends/hud_top_run.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/social/user_info.h"

namespace vellora {

void EffectInstant::Bind(Binder& bind) { bind.OptionalChild("text", _txtUnlock); }

void EffectUnlockMode::Bind(Binder& bind) {
  EffectInstant::Bind(bind);
  bind.Child("mode", _mode);
  bind.Child("icon", _icon);
  bind.RequiredField("modes", _modeNames);
  bind.RequiredField("icons", _spriteIcon);
}

void EffectUnlockMode::Init(int mode) {
  // Counts from Hard, so Hard takes entry 0 and the mode after it entry 1. A mode outside the
  // names keeps the name and icon already there, but still gets the text.
  const int index = mode - static_cast<int>(SaveGame::TypeDifficult::Hard);
  if (index >= 0 && index < std::ssize(_modeNames)) {
    _mode->SetText(_modeNames[index]);
    _icon->SetSprite(_spriteIcon.at(index));
  }
  _txtUnlock->SetText(Design()._FileVellora_Overall._SheetDori_Area[0].Notify);
}

void EffectDailyChallenge::Bind(Binder& bind) {
  EffectInstant::Bind(bind);
  bind.Child("progress", _coolDown);
  bind.Child("icon", _icon);
  bind.RequiredField("icons", _spriteIcon);
}

void EffectDailyChallenge::Init() {
  constexpr int kDaysPerIcon = 2, kLastIcon = 2;
  // Days 0 and 1 take icon 0, days 2 and 3 icon 1, and later days icon 2.
  _icon->SetSprite(_spriteIcon.at(std::min(SaveGame::Data().dailyQuest.CurrentIndex / kDaysPerIcon, kLastIcon)));
  _coolDown->SetFill(0);
}

void EffectDailyChallenge::UpdateValue(double dist, float val) {
  _coolDown->SetFill(val);
  _txtUnlock->SetText("run " + FormatN0(dist) + "ft to unlock Today's Chest");
}

void EffectFriendChallenge::Bind(Binder& bind) {
  // Does not call the base Bind, so _txtUnlock stays empty in this banner.
  bind.Child("avatar", _avatar);
  bind.Child("gap", _score);
  bind.Child("rival", _name);
  bind.RequiredField("defaultAvatar", _icon);
  bind.RequiredField("rivalAvatars", _rivalFolder);
}

void EffectFriendChallenge::InitFriend(int index) {
  const UserInfo& entry = LocalFriendList::Instance->_saveDetail._listFriend.at(index);
  ShowGap(entry._Score);
  _name->SetText(entry._Name);
  // A slow download must not put the last friend's face on this one.
  _download.Stop();
  // The default stands in until a download is done, and stays for a local rival without a picture.
  _avatar->SetSprite(_icon);
  if (!entry._localFriend) {
    _download = HudController::Instance->Start(HudTopRun::DownloadAvatar(_avatar, entry._AvatarURL, 0));
  } else if (ui::Image::HasSprite(_rivalFolder + entry._Auth_ID)) {
    _avatar->SetSprite(_rivalFolder + entry._Auth_ID);
  }
}

void EffectFriendChallenge::ShowGap(double scoreToBeat) {
  // Never below zero: with 1,200 to beat and 1,500 scored, the gap shows 0.
  _score->SetText(FormatN0(std::max(scoreToBeat - MainCharacter::_this->_currentScore, 0.0)));
}

}  // namespace vellora
