/*
 * Fills a character's card from the design, the save and the relic screen. LoadInfo does the whole
 * card: name, story, model if asked for, relic, and last the skin part. LoadSkinInfo redoes only
 * the skins and the price block, and records what it showed in charID and skinID. ShowAction
 * writes the button's caption, while ShowSale switches the look of the price block between normal
 * and sale. A running sale countdown reads charID and skinID to redraw the card when the time is
 * up.
 */
#include "game/shops/characters/character_shop_interface.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/widgets/ends_in.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/shops/characters/character_facts.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

constexpr size_t kTeaserLength = 30;
constexpr float kPlayFontSize = 30;
constexpr float kBuyFontSize = 23;
constexpr float kRelicFontSize = 20;
constexpr float kQuestFontSize = 18;
constexpr float kSaleFontSize = 20;
constexpr float kOldPriceScale = 0.8f;
constexpr float kOtherSkinAlpha = 0.5f;
const Colour kOldPriceColour = ColourFromBytes(255, 111, 111, 150);
const Colour kShownSkinColour(0.7f, 0.7f, 0.7f, 0.4f);
const Colour kOtherSkinColour(0, 0, 0, 0.3f);

}  // namespace

void CharacterShopInterface::Bind(Binder& bind) {
  bind.Children("skins", _listSkin);
  bind.Child("buy", _btBuy);
  bind.Child("collect", _btCollect);
  bind.Child("seeMore", _seeMoreDescp);
  bind.Child("priceIcon", _iconPrice);
  bind.Child("purchase", _strPurchase);
  bind.Child("price", _strPrice);
  // The normal price colour, which ShowSale puts back after a sale has tinted the price.
  bind.RequiredField("priceColour", _priceColour);
  bind.Child("priceBlock", _contentPrice);
  bind.Child("saleNotice", _saveOff);
  bind.Child("saleTime", _timeSave);
  bind.Child("salePriceBlock", _contentSave);
  bind.Child("salePrice", _strPriceSave);
  bind.Child("unlockFirst", _strUnlock);
  bind.Child("characterName", _strName);
  bind.Child("description", _strDecrip);
  bind.Child("shardHint", _shardDescp);
  bind.Child("relicIcon", _iconRelic);
  bind.Child("relicProgress", _perRelic);
  bind.Child("relicLock", _lockRelic);
  bind.Child("relicName", _nameReli);
  bind.Child("relicHeader", _strRelicHeader);
  bind.Child("relicText", _strQuest);
  bind.Action("OnButtonClickViewFullDescp", &CharacterShopInterface::OnButtonClickViewFullDescp);
}

void CharacterShopInterface::LoadInfo(int character, int skin, bool loadModel) {
  const CharacterFacts facts(character);
  // Set before the story is handled, because the short-story branch below calls a method that
  // reads it.
  currentIndex = character;
  _strName->SetText(facts.Name());
  // Length is measured and cut in code points, so a letter of several bytes is never split. A
  // story of 29 is shown whole; one of 45 shows its first 30 and the link.
  if (const std::u32string story = DecodeUtf8(facts.Description()); story.size() >= kTeaserLength) {
    _strDecrip->SetText(EncodeUtf8(story.substr(0, kTeaserLength)) + "... <color=orange> See more </color>");
    _seeMoreDescp->SetActive(true);
  } else {
    OnButtonClickViewFullDescp();
  }
  if (loadModel) HudCharacter3dModel::_this->InitModel(character, skin);
  SetRelicInfo(character);
  LoadSkinInfo(character, skin);
}

void CharacterShopInterface::OnButtonClickViewFullDescp() {
  _strDecrip->SetText(CharacterFacts(currentIndex).Description());
  _seeMoreDescp->SetActive(false);
}

// A relic is in one of three states: active, on its quest (character owned, relic not yet active),
// or locked because the character is not owned. The flags and texts below follow from these.
void CharacterShopInterface::SetRelicInfo(int character) {
  RelicHudObject& relics = *RelicHudObject::_this;
  const RelicStruct& look = relics._listRelic().at(character);
  const design::RelicRow& relic = Design()._FileVellora_Relic._SheetRelics[character];
  const bool active = SaveGame::_this->RelicIsActive(character);
  const bool questing = !active && CharacterFacts(character).IsOwned();

  _nameReli->SetSprite(look._name);
  _iconRelic->SetSprite(look._iconGray);
  _iconRelic->SetActive(!active);
  _lockRelic->SetActive(!active);
  _strRelicHeader->SetActive(questing);
  // Only a quest has progress; the bar is emptied otherwise so that another character's fill does
  // not linger.
  _perRelic->SetFill(questing ? SaveGame::_this->GetPercentRelicQuest(character) : 0);
  _strQuest->SetFontSize(questing ? kQuestFontSize : kRelicFontSize);
  if (active) {
    relics.InitRelicHudCharacterShop(character);
    _strQuest->SetText(FormatText(relic.desc, relic.multiply_score));
  } else if (questing) {
    const std::string& owner = Design()._FileVellora_Character._SheetCharacter_Des[character].name;
    _strQuest->SetText(FormatText(relic.quest, FormatN0(relic.value), owner));
  } else {
    _strQuest->SetText("You need to unlock this Zezeza to use the Sacred Gear");
  }
}

void CharacterShopInterface::LoadSkinInfo(int character, int skin) {
  const CharacterFacts facts(character);
  charID = character;
  skinID = skin;
  // Runs first, so that a sale shown for the previous skin ends its countdown and leaves no sale
  // colours or sizes behind.
  ShowSale(false);
  ShowSkins(character, skin);
  // The base skin is never out of reach; skins 1 and up wait for the character, and the buy button
  // gives way to the hint.
  const bool outOfReach = skin > 0 && !facts.IsOwned();
  _strUnlock->SetActive(outOfReach);
  _btBuy->SetActive(!outOfReach);
  _btCollect->SetActive(false);
  _shardDescp->SetActive(false);

  // The order of the tests decides. Skins above 0 reach the price branch only if the character is
  // owned and the skin is not. The last two branches are left for the base skin: shards still
  // missing, or enough of them to unlock.
  if (outOfReach) {
    _strUnlock->SetText("Unlock " + facts.Name() + " first");
  } else if (facts.OwnsSkin(skin)) {
    const bool playing = facts.Record().ListSkin[skin].state == save::SkinCharacter::enumSkinState::chossing;
    ShowAction(playing ? "Playing" : "Play", kPlayFontSize, false);
  } else if (skin > 0) {
    ShowAction(FormatN0(facts.SkinPrice(skin)), kBuyFontSize, true);
  } else if (facts.ShardsMissing() > 0) {
    _shardDescp->SetActive(true);
    ReloadCharShopInterface(character);
    ShowAction("Purchase Shard", kBuyFontSize, false);
  } else {
    ShowAction("Unlock character", kBuyFontSize, false);
  }
}

// With 35 of 50 shards held, the hint asks for 15 more.
void CharacterShopInterface::ReloadCharShopInterface(int character) {
  _shardDescp->SetText(fmt::format("collect more <color=orange>{}</color> shards to summon this character",
                                   CharacterFacts(character).ShardsMissing()));
}

void CharacterShopInterface::SetSaveOff(double oldPrice, double newPrice) {
  const HudWeeklySaveOff& sale = *HudController::Instance->_hudWeeklySaveOff;
  // The old price goes into the usual price text; ShowSale then shrinks and tints it, and the new
  // price gets its own text.
  ShowAction(FormatN0(oldPrice), kBuyFontSize, true);
  ShowSale(true);
  _shardDescp->SetActive(false);
  _strPriceSave->SetText(FormatN0(newPrice));
  _timeSave->SetText(sale._timeEnd->GetText());
  // The time is copied once from the weekly sale's panel, and ticks here only with less than a day
  // left. It starts after ShowSale, which stops any countdown it finds.
  if (sale._timeSpan.Days() == 0) _saleCountdown = Start(CountSaleDown());
}

// Everything a sale changes is set in both directions here, so ShowSale(false) undoes
// ShowSale(true) completely.
void CharacterShopInterface::ShowSale(bool onSale) {
  _saleCountdown.Stop();
  _saveOff->SetActive(onSale);
  _contentSave->SetActive(onSale);
  _contentPrice->SetLocalScale(onSale ? kOldPriceScale : 1);
  _strPurchase->SetFontSize(onSale ? kSaleFontSize : kBuyFontSize);
  _strPrice->SetTint(onSale ? kOldPriceColour : _priceColour);
  _iconPrice->SetAlpha(onSale ? kOldPriceColour.a : 1);
}

Routine CharacterShopInterface::CountSaleDown() {
  while (true) {
    // Fetched again each second, so a change to the sale's end or state is picked up while
    // waiting.
    const SaveGame::WeeklyEvent& sale = SaveGame::Data()._weeklyEvent;
    const TimeSpan left = sale._timeEnd - Clock::Now();
    if (left <= TimeSpan()) break;
    if (sale._state != SaveGame::WeeklyEvent::Status::NONE) _timeSave->SetText(EndsToday(left));
    co_await RealSeconds(1);
  }
  // Time is up: the block is filled again for the character and skin it last showed.
  LoadSkinInfo(charID, skinID);
}

// The card has a fixed set of buttons. For a character with 3 skins, buttons 0 to 2 work and any
// further ones are disabled and lose their sprite.
void CharacterShopInterface::ShowSkins(int character, int shown) {
  const int count = CharacterFacts(character).Record().ListSkin.size();
  for (int skin = 0; skin < std::ssize(_listSkin); ++skin) {
    ui::Button& button = *_listSkin[skin];
    ui::Image& avatar = button.Owner().At("skinAvatar").Require<ui::Image>();
    button.SetInteractable(skin < count);
    button.Face().SetTint(skin == shown ? kShownSkinColour : kOtherSkinColour);
    avatar.SetSprite(skin < count ? HudZezeza::SetSpriteAvatar(character, skin) : nullptr);
    avatar.SetGrey(skin != shown);
    avatar.SetAlpha(skin == shown ? 1 : kOtherSkinAlpha);
  }
}

// A plain caption such as "Play" hides the currency icon and the purchase label, which belong to a
// price.
void CharacterShopInterface::ShowAction(const std::string& caption, float fontSize, bool isPrice) {
  _strPrice->SetFontSize(fontSize);
  _strPrice->SetText(caption);
  _iconPrice->SetActive(isPrice);
  _strPurchase->SetActive(isPrice);
}

}  // namespace vellora
