/*
 * Moves between the three tabs and loads the page of the one that is open. InitShop opens a tab at
 * once, while OnTab plays a sound and slides; both go through SwitchTag, which keeps _tag and
 * _prevTag up to date.
 */
#include "game/screens/settings/hud_setting_new.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/settings/setting_tabs.h"

namespace vellora {

void HudSettingNew::Bind(Binder& bind) {
  _tabs.Bind(bind);
  bind.Child("titles", _rectButton);
  bind.Child("challengePanel", _tagChallenge);
  bind.Child("topRunPanel", _tagTopRun);
  bind.Child("settingPanel", _tagSetting);
  bind.Action("OnTab", &HudSettingNew::OnTab);
}

void HudSettingNew::OnStarted() {
  if (!DeviceSpecific::IphoneX()) return;
  _tagChallenge->Owner().SetLocalScale(0.9f);
  PlaceAt(_rectButton, 0, 0);
}

void HudSettingNew::InitIn() {
  // Later entries return here and keep the tab that was open.
  if (std::exchange(isInited, true)) return;
  _tabs.HidePanels();
  _tabs.Highlight(static_cast<int>(Tag::NONE));
}

void HudSettingNew::InitShop(Tag tag) {
  _tabs.HidePanels();
  SwitchTag(tag, false);
}

void HudSettingNew::OnTab(Tag tag) {
  CharacterSoundPlay::_this->PlaySoundButton();
  SwitchTag(tag, true);
}

void HudSettingNew::SwitchTag(Tag tag, bool playEffect) {
  const Tag old = std::exchange(_tag, tag);
  // From Challenge or TopRun the way back is Setting; from Setting itself it is NONE.
  _prevTag = tag == Tag::Challenge || tag == Tag::TopRun ? Tag::Setting : Tag::NONE;
  _tabs.Highlight(static_cast<int>(tag));
  if (!playEffect) {
    _tabs.Show(static_cast<int>(tag));
    LoadOpenTab();
  } else if (tag != old) {
    // A tap on the open tab skips the slide and the reload; on TopRun it invites a player who
    // isn't logged in.
    _tabs.Slide(*this, static_cast<int>(old), static_cast<int>(tag), [this] { LoadOpenTab(); });
  } else if (tag == Tag::TopRun && !SaveGame::Data()._isLoginFB) {
    HudController::Instance->InviteToSignIn();
  }
}

// Reads _tag when called, so after a slide it loads the tab that is current by then.
void HudSettingNew::LoadOpenTab() {
  if (_tag == Tag::Challenge) _tagChallenge->Load();
  if (_tag == Tag::TopRun) _tagTopRun->Load();
  if (_tag == Tag::Setting) _tagSetting->Load();
}

}  // namespace vellora
