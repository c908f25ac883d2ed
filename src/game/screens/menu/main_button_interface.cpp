/*
 * Animates one tab between two fixed looks. SetOpen starts a set of 0.2 second tweens from the
 * present values towards the chosen look. The tab changes its own height, tint, icon and caption,
 * but for its width it only moves weight, which HudMainMenu::OnAfterFrame reads each frame to
 * share out the bar.
 */
#include "game/screens/menu/main_button_interface.h"

#include <cmath>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/util/device_specific.h"
#include "game/screens/menu/hud_main_menu.h"

namespace vellora {
namespace {

struct TabLook {
  float weight, height, fontSize, iconScale, spacing;
  Colour colour;
};
const TabLook kClosed{1.0f, 62, 22, 0.75f, 5, {0, 0, 0, 0.5f}};
const TabLook kOpen{1.4f, 86, 35, 1.0f, 15, {1, 1, 1, 0.15f}};

constexpr float kSeconds = 0.2f;
constexpr float kNotchHeight = 65;
constexpr float kTabletScale = 0.9f;

}  // namespace

void MainButtonInterface::Bind(Binder& bind) {
  bind.RequiredField("tab", _type);
  bind.Sibling(_button);
  bind.Child("face", _contance);
  bind.Child("caption", _textBt);
  bind.Child("icon", _iconBt);
  bind.Child("info", _info);
  bind.Child("highlight", _animBack);
}

void MainButtonInterface::LayOutForDevice() {
  if (DeviceSpecific::IphoneX()) _button->GetRect().SetHeight(kNotchHeight);
  if (DeviceSpecific::Ipad()) _info->SetLocalScale(kTabletScale);
}

void MainButtonInterface::SetOpen(bool open) {
  const TabLook& look = open ? kOpen : kClosed;
  ui::Rect& rect = _button->GetRect();
  ui::Layout& row = _info->Require<ui::Layout>();
  Tween::Value(*this, weight, look.weight, kSeconds, [this](float value) { weight = value; });
  // On a notched phone the target height is 62 for both looks, so an opened tab grows wider but
  // not taller.
  Tween::Resize(&rect, {rect.Size().x, DeviceSpecific::IphoneX() ? kClosed.height : look.height}, kSeconds);
  Tween::Tint(_contance, look.colour, kSeconds);
  // The tween holds a reference to the layout, so the info object has to outlive it.
  Tween::Value(*this, row.spacing.x, look.spacing, kSeconds, [&row](float value) { row.spacing.x = value; });
  // The Run tab's icon and caption keep their size.
  if (_type == HudMainMenu::TypeButton::BT_Run) return;
  Tween::Scale(_iconBt, look.iconScale, kSeconds);
  // Rounds to whole font sizes on the way from 22 to 35. Closing skips the steps and sets 22 at
  // once.
  const auto resize = [this](float size) { _textBt->SetFontSize(std::round(size)); };
  if (open) {
    Tween::Value(*this, _textBt->FontSize(), look.fontSize, kSeconds, resize);
  } else {
    resize(look.fontSize);
  }
}

}  // namespace vellora
