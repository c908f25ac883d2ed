/*
 * Draws one level of an upgrade row. The three public calls pick a stage, a caption and a font
 * size, and Show applies them. Show sets each part on every call, so a level can go from any stage
 * to any other without a reset.
 */
#include "game/shops/boosts/skill_lvl_interface.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"

namespace vellora {
namespace {

constexpr float kLevelFontSize = 25;
constexpr float kWordFontSize = 20;
constexpr float kLongPriceFontSize = 17;
// A price of 999,999 keeps the normal size; 1,000,000 is the first to get the smaller one.
constexpr int kLongestShortPrice = 999'999;
const Colour kLitBoard = ColourFromBytes(255, 255, 255, 50);
const Colour kDarkBoard = ColourFromBytes(0, 0, 0, 70);
const Colour kDimText(0.9f, 0.9f, 0.9f, 0.7f);

}  // namespace

void SkillLvlInterface::Bind(Binder& bind) {
  bind.Sibling(_btLVL);
  bind.Child("caption", _strText);
  bind.Child("reached", _icon);
  bind.Child("later", _lock);
  bind.Child("coin", _rectCoin);
  bind.Child("upgrade", _strUpgrade);
  bind.Child("link", _line);
}

// Levels count from 0 but are shown from 1, so level 0 reads "LV. 1".
void SkillLvlInterface::ShowReached(int level, bool isLast) {
  Show(Stage::Reached, isLast ? "Complete" : fmt::format("LV. {}", level + 1), isLast ? kWordFontSize : kLevelFontSize);
}

void SkillLvlInterface::ShowNext(int price) {
  Show(Stage::Next, FormatN0(price), price > kLongestShortPrice ? kLongPriceFontSize : kWordFontSize);
}

void SkillLvlInterface::ShowLater(bool isLast) { Show(Stage::Later, isLast ? "MAX" : "", kWordFontSize); }

void SkillLvlInterface::Show(Stage stage, const std::string& caption, float fontSize) {
  // Only the next level takes clicks, which keeps levels from being bought out of order.
  _btLVL->SetClickable(stage == Stage::Next);
  _btLVL->Face().SetTint(stage == Stage::Later ? kDarkBoard : kLitBoard);
  _icon->SetActive(stage == Stage::Reached);
  _lock->SetActive(stage == Stage::Later);
  for (const Ref<Object>& part : {_rectCoin, _strUpgrade, _line}) part->SetActive(stage == Stage::Next);
  _strText->SetTint(stage == Stage::Later ? kDimText : kWhite);
  _strText->SetFontSize(fontSize);
  _strText->SetText(caption);
}

}  // namespace vellora
