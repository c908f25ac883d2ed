/*
 * Turns a reward's kind and amount into a picture, a number and, for known kinds other than
 * currencies, an explanation. One table, kKinds, supplies labels, pictures and the currency mark,
 * and a kind doubles as the index into it. Views differ in the children they have, so Show tests
 * for each optional one.
 */
#include "game/shops/promotions/reward_view.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"

namespace vellora {
namespace {

struct Kind {
  const char* label = "";
  const char* icon = nullptr;
  bool isCurrency = false;
};

// By RewardDesign::RewardPromo; the first two are "nothing" and "a character".
constexpr Kind kKinds[] = {
    {},
    {},
    {"Coin:", "icons/coins", true},
    {"Star:", "icons/stars", true},
    {"Slo-Mo:", "icons/slomo"},
    {"Coin Magnet:", "icons/coinmagnet"},
    {"Head Start:", "icons/headstart"},
    {"Score Doubler:", "icons/scoredoubler"},
    {"Coin Tripler:", "icons/cointripler"},
    {"Star Doubler:", "icons/stardoubler"},
};

// Kinds such as -1 or 10 fall back to row 0, which has an empty label and no icon.
const Kind& KindOf(int kind) { return kKinds[RewardView::IsKnown(kind) ? kind : 0]; }

}  // namespace

bool RewardView::IsKnown(int kind) { return kind > 0 && kind < std::ssize(kKinds); }

bool RewardView::IsCurrency(int kind) { return KindOf(kind).isCurrency; }

const Sprite* RewardView::SpriteOf(int kind) {
  return KindOf(kind).icon ? ui::Image::FindSprite(KindOf(kind).icon) : nullptr;
}

void RewardView::Bind(Binder& bind) {
  bind.OptionalChild("icon", icon);
  bind.OptionalChild("amount", amount);
  bind.OptionalChild("explanation", _explanation);
  // The label, the uses and the line-break field belong to the explanation; Show makes the same
  // test before it touches them.
  if (!_explanation) return;
  bind.Child("label", _label);
  bind.Child("uses", _uses);
  bind.Field("breaksLine", _breaksLine);
}

void RewardView::Show(PromotionConfig::Reward reward) {
  const bool explained = IsKnown(reward.kind) && !IsCurrency(reward.kind);
  if (icon) icon->SetSprite(SpriteOf(reward.kind));
  if (amount) amount->SetText(FormatN0(reward.amount));
  if (!_explanation) return;
  _explanation->SetActive(explained);
  if (!explained) return;
  _label->SetText(KindOf(reward.kind).label);
  // The kind indexes this sheet directly, so its rows must stand in the order of kKinds.
  _uses->SetText(FormatText(Design()._FilePromotion._SheetItem_list[reward.kind].Uses, _breaksLine ? "\n" : " "));
}

}  // namespace vellora
