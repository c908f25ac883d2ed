#include "game/shops/characters/character_shop_interface.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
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
constexpr float kOtherSkinAlpha = 0.5f;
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
  currentIndex = character;
  _strName->SetText(facts.Name());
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
  ShowSkins(character, skin);
  const bool outOfReach = skin > 0 && !facts.IsOwned();
  _strUnlock->SetActive(outOfReach);
  _btBuy->SetActive(!outOfReach);
  _btCollect->SetActive(false);
  _shardDescp->SetActive(false);

  if (outOfReach) {
    _strUnlock->SetText("Unlock " + facts.Name() + " first");
  } else if (facts.OwnsSkin(skin)) {
    const bool playing = facts.Record().ListSkin[skin].state == save::SkinCharacter::enumSkinState::chossing;
    ShowAction(playing ? "Playing" : "Play", kPlayFontSize, false);
  } else if (skin > 0) {
    ShowAction(FormatN0(facts.SkinPrice(skin)), kBuyFontSize, true);
  } else if (facts.ShardsMissing() > 0) {
    _shardDescp->SetActive(true);
    _shardDescp->SetText(
        fmt::format("collect more <color=orange>{}</color> shards to summon this character", facts.ShardsMissing()));
    ShowAction("Purchase Shard", kBuyFontSize, false);
  } else {
    ShowAction("Unlock character", kBuyFontSize, false);
  }
}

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

void CharacterShopInterface::ShowAction(const std::string& caption, float fontSize, bool isPrice) {
  _strPrice->SetFontSize(fontSize);
  _strPrice->SetText(caption);
  _iconPrice->SetActive(isPrice);
  _strPurchase->SetActive(isPrice);
}

}  // namespace vellora
