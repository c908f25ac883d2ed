/*
 * Runs the characters' page: a strip of avatars picks a character, and a card, a 3D model and a
 * relic preview show it. InitIn enters the page, and each later choice goes through OnClickAvatar
 * to Swap, a timed routine that trades one card for the other. _character and _skinChoose hold the
 * selection that the buy button acts on, while _isPlayEffect turns away avatar, skin and buy
 * clicks during a swap. The strip has to be filled before a character is marked in it.
 */
#include "game/shops/characters/hud_zezeza.h"

#include "engine/core/binder.h"
#include "engine/ui/image.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/run/runner/main_character.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/controller/i_drag_detect.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/shops/characters/character_facts.h"
#include "game/shops/characters/character_shop_interface.h"
#include "game/shops/characters/hud_avatar_character.h"
#include "game/shops/common/sweep.h"
#include "game/shops/relics/hud_relic.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

constexpr int kOpenTitleSize = 24;
constexpr int kClosedTitleSize = 20;
constexpr float kPreviewOutSeconds = 0.25f;
constexpr float kPreviewInSeconds = 0.5f;
constexpr float kLoadingOutSeconds = 0.2f;

int WornSkin(int character) { return CharacterFacts(character).Record().indexSkin; }

// The running character, unless the weekly sale opened the page to show its own.
int TakeOpeningCharacter() {
  // The flag is read and cleared in one step, before the widget is tested, so one sale visit
  // affects one opening of the page even if the widget is null.
  HudController& hud = *HudController::Instance;
  const bool fromSale = std::exchange(hud.formSaveOff, false) && hud._hudWeeklySaveOff;
  return fromSale ? hud._hudWeeklySaveOff->_charSaveOff : SaveGame::_this->GetCharacterPlaying();
}

void CloseCollection() { HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Zezezas); }

}  // namespace

void HudZezeza::Bind(Binder& bind) {
  _tabs.Bind(bind);
  bind.Child("strip", _avatarPanel);
  // The same child is bound twice, once as the list of avatars and once as the drag detector that
  // OnClickAvatar asks.
  bind.Child("strip", scrollRectCtrl);
  bind.Child("gallery", _gallery);
  bind.Child("backdrop", _imgCharBG);
  bind.Child("loading", _loading);
  bind.Child("characterModel", _modelChar);
  bind.Child("relicModel", _modelRelic);
  // Swap alternates _front between 0 and 1, so the markup has to supply two cards or Card()
  // throws.
  bind.Children("cards", _listCharacter);
  bind.Action("OnClickButtonBuy", &HudZezeza::OnClickButtonBuy);
  bind.Action("OnClickButtonSkin", &HudZezeza::OnClickButtonSkin);
  bind.Action("OnClickButtonZezeza", &HudZezeza::OnClickButtonZezeza);
  bind.Action("OnClickButtonSacredGear", &HudZezeza::OnClickButtonSacredGear);
  bind.Action("OnClickButtonCollect", &HudZezeza::OnClickButtonCollect);
}

const Sprite* HudZezeza::SetSpriteAvatar(int character, int skin) {
  return HudAvatarCharacter::SetSpriteAvatar(character, skin, "avatars");
}

int HudZezeza::GetIndexCharByShop(int position) const { return _avatarPanel->CharacterAt(position); }

int HudZezeza::GetIndexCharByDes(int character) const { return _avatarPanel->PositionOf(character); }

// The order counts: the strip gets its cells, then the character is chosen, and then it is marked
// in the strip. The first entry fills the card at once, while later entries sweep to the character
// through Swap.
void HudZezeza::InitIn(Tag tag) {
  _initTag = tag;
  canSwipe = true;
  // The badge and its saved flag are cleared together; otherwise the save would still call for a
  // badge that has been seen.
  if (Object& badge = *HudMainMenu::Instance->_notifyZezeza; badge.IsActiveSelf()) {
    badge.SetActive(false);
    SaveGame::Data()._notifyZezeza = false;
  }
  _avatarPanel->InitListAvatarNew();
  _avatarPanel->SortListAvatar();
  _avatarPanel->ReloadListAvatar();

  _character = TakeOpeningCharacter();
  std::exchange(isInited, true) ? InitNewChar(_character) : InitShop();
  ChangeCharacterAndSkin(_character, WornSkin(_character), true);
  _tabs.HidePanels();
  SwitchTag(tag, false);
}

void HudZezeza::InitShop() {
  FillCard(_character, WornSkin(_character), true);
  _modelRelic->SetActive(SaveGame::_this->RelicIsActive(_character));
}

// The back key leads to the tab the page was opened on, or nowhere from that tab itself. Opened on
// Zezeza, a switch to SacredGears makes _prevTag Zezeza, and the switch back makes it NONE.
void HudZezeza::SwitchTag(Tag tag, bool playEffect) {
  const Tag old = std::exchange(_tag, tag);
  _prevTag = tag == _initTag ? Tag::NONE : _initTag;
  _tabs.Highlight(static_cast<int>(tag), kOpenTitleSize, kClosedTitleSize);
  // A click on the open tab stops here. Without the effect the same tag must go on, because _tag
  // starts as Zezeza and InitIn still has to show that panel.
  if (playEffect && tag == old) return;

  if (tag == Tag::SacredGears) _gallery->Init();
  if (!playEffect) return _tabs.Show(static_cast<int>(tag));
  if (tag == Tag::Zezeza) ReloadCurrentCharacter();
  _tabs.Slide(*this, static_cast<int>(old), static_cast<int>(tag), {});
}

// Updates what surrounds the card and records the skin, but leaves _character and the card alone;
// callers set those themselves.
void HudZezeza::ChangeCharacterAndSkin(int character, int skin, bool isFirst) {
  _imgCharBG->SetSprite(ui::Image::FindSprite("cards/" + MainCharacter::GetNameModel(character, skin)));
  _avatarPanel->ChangeAvatarCharacterChoosing(character, 0, isFirst);
  _skinChoose = skin;
}

// Fills whichever card is in front, so Swap has to flip _front before it calls this. An owned skin
// gets the price 0.
void HudZezeza::FillCard(int character, int skin, bool loadModel) {
  const CharacterFacts facts(character);
  _price = facts.OwnsSkin(skin) ? 0 : facts.SkinPrice(skin);
  Card().LoadInfo(character, skin, loadModel);
}

// Looks at _character and not at a parameter, so the selection has to be up to date before this is
// called.
void HudZezeza::ShowRelicPreview() {
  const bool active = SaveGame::_this->RelicIsActive(_character);
  active ? FadeIn(_modelRelic, kPreviewInSeconds) : _modelRelic->SetActive(false);
}

// A swap that is stopped half way leaves _isPlayEffect set; the new one clears it when it reaches
// its end.
void HudZezeza::InitNewChar(int character) {
  _swap.Stop();
  _swap = Start(Swap(character));
}

// The old card starts to leave at 0 s, the new one comes in at 0.1 s, and at 0.85 s clicks are
// accepted again and the model is loaded. The two cards overlap, as the old one takes 0.5 s to
// fade.
Routine HudZezeza::Swap(int character) {
  _isPlayEffect = true;
  FadeIn(_loading, kPreviewOutSeconds);
  FadeOut(_modelChar, kPreviewOutSeconds);
  FadeOut(_modelRelic, kPreviewOutSeconds);
  sweep::Out(Card());
  co_await Seconds(sweep::kDelay);

  const int skin = WornSkin(character);
  // This has to stand between sweeping out the old card and filling the new one, because Card()
  // follows _front.
  _front = 1 - _front;
  ChangeCharacterAndSkin(character, skin, false);
  FillCard(character, skin, false);
  sweep::In(Card());
  co_await Seconds(sweep::kSeconds);

  _isPlayEffect = false;
  // FillCard was told not to load the model, so it is loaded here, behind the loading picture and
  // after the sweep has ended.
  HudCharacter3dModel::_this->InitModel(character, skin);
  FadeOut(_loading, kLoadingOutSeconds);
  FadeIn(_modelChar, kPreviewInSeconds);
  ShowRelicPreview();
}

// Refreshes the card in place, without a sweep and without loading the model again.
void HudZezeza::ReLoadCharacter(int character, int skin) {
  SaveGame::Data()._newCharIndex = character;
  FillCard(character, skin, false);
  ChangeCharacterAndSkin(character, skin, false);
  ShowRelicPreview();
}

void HudZezeza::OnClickAvatar(int character) {
  if (scrollRectCtrl->_isDrag || _isPlayEffect || character == _character) return;
  // The card shows the new one only once the old has swept out; until then a return to this page shows it too.
  _character = character;
  // Set together with _character, because ReloadCurrentCharacter uses the pair and may run before
  // Swap has changed the card.
  _skinChoose = WornSkin(character);
  InitNewChar(character);
}

// A new skin stays on the same card, so there is no sweep and the model is loaded at once.
void HudZezeza::OnClickButtonSkin(int skin) {
  if (_isPlayEffect) return;
  ChangeCharacterAndSkin(_character, skin, false);
  FillCard(_character, skin, true);
}

// The cases are tried in order: an owned skin is played, a skin above 0 is offered for stars, and
// skin 0 depends on shards. With no shards missing it is unlocked without a question; otherwise
// the shard dialog opens.
void HudZezeza::OnClickButtonBuy() {
  // The menu ignores its tabs while one is moving, and then could not close this page on the choice.
  if (_isPlayEffect || !shop::IsOpen() || !HudMainMenu::Instance->IsReadyEffect()) return;
  const CharacterFacts facts(_character);
  if (facts.OwnsSkin(_skinChoose)) return PlaySelected();
  if (_skinChoose > 0) return shop::AskToUnlock(Dialog::TypeDialog::Buy_Character, facts.Name(), _price);
  if (facts.ShardsMissing() == 0) return UnlockCharacterNow();
  HudController::Instance->InitDialog(Dialog::TypeDialog::ShardCharacter, "Buy Shard of: " + facts.Name(), "", {},
                                      _character);
}

void HudZezeza::PlaySelected() {
  SaveGame& save = *SaveGame::_this;
  HudController& hud = *HudController::Instance;
  // Compared before the new choice is saved, since the test needs the character and skin played so
  // far.
  const bool changes = _character != save.GetCharacterPlaying() || _skinChoose != save.GetSkinCharacterPlaying();
  // A value of -1 means that none is set; one that is already waiting is kept.
  if (changes && hud._charTelePort == -1) hud._charTelePort = _character;
  save.SetCharacterChoosing(_character, _skinChoose);
  save.dataSaveDetail._newCharIndex = -1;
  CloseCollection();
}

void HudZezeza::UnlockCharacterNow() {
  SaveGame& save = *SaveGame::_this;
  save.SetUnlockCharacter(_character, _skinChoose, true);
  save.SetCharacterChoosing(_character, _skinChoose);
  HudController::Instance->_charTelePort = _character;
  // Comes after the unlock so that FillCard finds the skin owned and sets the price to 0.
  ReloadCurrentCharacter();
  CloseCollection();
  ++save.dataSaveDetail.ActionPlay;
  save.StoreSoon();
}

void HudZezeza::OnClickButtonZezeza() {
  shop::PlayButtonSound();
  // Tested before SwitchTag, which overwrites _tag.
  if (_tag != Tag::Zezeza) RelicHudObject::_this->SetOffAllTexture();
  SwitchTag(Tag::Zezeza, true);
}

void HudZezeza::OnClickButtonSacredGear() {
  shop::PlayButtonSound();
  SwitchTag(Tag::SacredGears, true);
}

void HudZezeza::OnClickButtonCollect() { HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Run); }

}  // namespace vellora
