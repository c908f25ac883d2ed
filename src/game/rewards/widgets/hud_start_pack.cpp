/*
 * Presents one promotion, taken from the daily or the retention flow in the save. ConfigValue
 * picks it and fills in the texts, badge, icon and time; the tap passes the same promotion to the
 * controller and opens its dialog. No countdown is started here, so the time changes only when
 * UpdateTimeCoolDown is called.
 */
#include "game/rewards/widgets/hud_start_pack.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/draws/reward_design.h"
#include "game/run/camera/camera_control.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/countdown_label.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/shops/promotions/item_promos.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {

void HudStartPack::Bind(Binder& bind) {
  bind.Child("title", _title);
  bind.Child("time", _timeEnd);
  bind.Child("icon", _icon);
  bind.Child("badge", _bassOff);
  bind.Child("discount", _txtOff);
  bind.RequiredField("adFreePicture", _remove);
  bind.Action("OnButtonOpen", &HudStartPack::OnButtonOpen);
}

void HudStartPack::ConfigValue(bool isDailyFlow) {
  _isDailyFlow = isDailyFlow;
  _typePromo = isDailyFlow ? SaveGame::Data()._dailyFlow._typePromo : SaveGame::Data()._retentionFlow._typePromo;
  // Without a promotion the earlier texts and picture stay as they were, and OnButtonOpen refuses
  // the tap.
  if (_typePromo == Promotion::None) return;

  const auto& pack = PromotionConfig::Instance->Pack(_typePromo);
  _title->SetText(pack._name);
  _txtOff->SetText(fmt::format("{}% OFF", pack._percentOFF));
  _bassOff->SetActive(!PromotionConfig::IsPermanent(_typePromo));
  ShowIcon();
  UpdateTimeCoolDown(GameManagerConrol::Instance->GetTimeSpan(_typePromo));
}

void HudStartPack::ShowIcon() const {
  // The drawn size is side times scale: 84 at 0.7 gives 58.8, and 144 at 0.4 gives 57.6.
  const auto show = [this](const auto& picture, float y, float scale, float side) {
    _icon->SetSprite(picture);
    _icon->GetRect().SetSize(Vec2(side));
    _icon->GetRect().SetPosition({0, y});
    _icon->Owner().SetLocalScale(scale);
  };
  if (_typePromo == Promotion::Remove_Ads) return show(_remove, -6, 0.7f, 84);
  if (_typePromo == Promotion::Best_Seller) return show("icons/backpack", -6, 1, 60);

  int kind = 0;
  // The returned value is not needed; kind selects the sprite.
  RewardDesign::GetMainValueRewardPromo(static_cast<int>(_typePromo), 1, kind);
  const Sprite* picture = ItemPromos::GetSpriteItem(kind);
  PromotionConfig::IsPermanent(_typePromo) ? show(picture, 9, 0.6f, 112) : show(picture, -6, 0.4f, 144);
}

void HudStartPack::UpdateTimeCoolDown(TimeSpan remaining) { _timeEnd->SetText("End in " + ClockText(remaining)); }

void HudStartPack::OnButtonOpen() {
  HudController& hud = *HudController::Instance;
  if (!hud.CheckDoneEffecctMainMenu(true) || _typePromo == Promotion::None) return;
  CameraControl::_this->EnableBlurCamera();
  CharacterSoundPlay::_this->PlaySoundButton();
  // The dialog call carries no promotion, so the choice is left on the controller before it.
  hud._typePromo = _typePromo;
  hud.InitDialog(Dialog::TypeDialog::Promotion, "", "", {}, {}, false, false);
  Firebase_Analytics::Analytics_special_offer_click();
}

}  // namespace vellora
