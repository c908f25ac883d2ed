/*
 * Shows what a chest held and runs the offer to double it. ShowResult waits until the screen is
 * covered, swaps the chest for the result panel and has GetReward draw the reward, which ends in
 * FillResult. FillResult passes each kind of reward to its own Fill method, and those with items
 * to fly hand them to _effectFlying for the later flight. If the reward may be doubled,
 * OfferDouble runs a five-second offer; otherwise the player is invited to continue. The doubled
 * amount goes into _valueReward, the field that is booked on leaving.
 */
#include "game/rewards/screen/hud_open_reward.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/tween.h"
#include "engine/render/animator.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/screen/effect_flying_coin.h"
#include "game/run/pickups/shard_manager.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

using enum HudOpenReward::TypeReward;
using Item = EffectFlyingCoin::TypeObject;

constexpr float kBurstHold = 0.25f;
constexpr float kBurstFade = 0.75f;
constexpr float kOfferFade = 0.2f;
constexpr float kOfferSeconds = 5;
constexpr float kOfferWithdrawal = 0.3f;
constexpr float kCaptionFade = 0.5f;
constexpr float kDoubling = 1;
constexpr float kConsolationTitleSize = 30;
constexpr float kMostItems = 10;
constexpr float kCoinsPerItem = 100;

// How the rewards that are an amount of something are shown.
struct AmountLook {
  HudOpenReward::TypeReward type;
  const char* text;
  Item item;
  const char* title = "You Got";
};
constexpr AmountLook kAmountLooks[] = {
    {_Coin, "{0}", Item::_coin},
    {_Star, "+{0} Star", Item::_star},
    {_ChartoStar, "+{0} Star", Item::_star, "You already have that vellora!"},
    {_PettoStar, "+{0} Star", Item::_star, "You already have that pet!"},
    {_Slow, "+{0} Slo-Mo", Item::_slomo},
    {_CoinMagnet, "+{0} Coin Magnet", Item::_coinMagnet},
    {_HeadStart, "+{0} Head Start", Item::_headstart},
    {_DoubleScore, "+{0} Double Score", Item::_doublescore},
    {_BigCoin, "+{0} Big Coins", Item::_bigCoin},
};

// Null means the reward is not a plain amount, and FillResult and UpdateDoubleReval rely on that
// to tell the kinds apart.
const AmountLook* LookOf(HudOpenReward::TypeReward type) {
  const auto* look = std::ranges::find(kAmountLooks, type, &AmountLook::type);
  return look == std::end(kAmountLooks) ? nullptr : look;
}

// The cast drops the fraction and the cap is 10: 350 coins at 100 an item give 3 items, 4000 give
// 10, and 50 give none.
int ItemCount(float worth) { return static_cast<int>(std::min(worth, kMostItems)); }

// The items lie in a heap above the middle of the screen.
Vec2 HeapCentre(float aside = 0) { return Screen::Size() * 0.5f + Vec2(aside, 100) * Screen::PixelScale(); }
Vec2 HeapSize() { return Vec2(150, 100) * Screen::PixelScale(); }

// Both lists must agree. Stars from an event chest can be doubled, but coins from a free gift
// cannot because of the reason, nor consolation stars because of their type.
bool MayBeDoubled(HudOpenReward::TypeOpenChest reason, HudOpenReward::TypeReward type) {
  using enum HudOpenReward::TypeOpenChest;
  constexpr std::array kNeverDoubled{_Daily_Quest, _Free_Gift, _Daily_Reward, _Chest_In_Game, _Big_coin};
  constexpr std::array kDoubled{_Coin, _Star, _Slow, _CoinMagnet, _HeadStart, _DoubleScore};
  return std::ranges::count(kNeverDoubled, reason) == 0 && std::ranges::count(kDoubled, type) > 0;
}

}  // namespace

Routine HudOpenReward::ShowResult() {
  // The swap below has to happen behind a fully opaque cover, or the player would see the chest
  // vanish.
  co_await Until([&] { return _loading->Alpha() >= 1; });
  co_await Seconds(kBurstHold);
  _animChest->Play("closeIdle");
  co_await NextFrame();

  _rectOpen->SetActive(false);
  _rectResult->SetActive(true);
  GetReward();
  HudController& hud = *HudController::Instance;
  const bool overCalendar = hud.GetLastScreenStatus() == HudController::ScreenStatus::_VIEW_DAILY_REWARD;
  if (overCalendar && _typeReward != _UnlockChar && _typeReward != _UnlockPet) hud.PlayIn_TopLeft();
  Tween::Fade(_loading, 0, kBurstFade);
  co_await Seconds(kBurstFade);

  _loading->SetActive(false);
  // Cleared before the offer goes up, because the handlers for doubling, declining and continuing
  // return while it is set.
  _playingEffect = false;
  if (MayBeDoubled(_typeOpenChest, _typeReward)) {
    OfferDouble();
  } else if (_btTapToContinue->IsActiveSelf()) {
    InviteToContinue(0);
  }
}

void HudOpenReward::FillResult() {
  // The amounts are noted before Leave books the reward, so CountUpCounters has a starting point
  // that differs from the new total.
  _coinsBefore = SaveGame::Data().currentCoin;
  _starsBefore = SaveGame::Data()._star;
  _txtTitle->SetText("You Got");
  _txtTitle->SetFontSize(_titleSize);
  _glReward->SetLocalScale(0.5f);
  _rectButtonDouble->SetActive(false);

  if (_typeReward == _ShardChar) {
    _rewardShardChar->SetActive(true);
  } else if (_typeReward == _Vip) {
    FillVipResult();
  } else if (_typeReward == _BigCoin) {
    FillBigCoinResult();
  } else if (LookOf(_typeReward)) {
    FillCurrencyResult();
  } else {
    FillUnlockResult();
  }
  // Writes the amount for rewards with an entry in kAmountLooks and leaves the text alone for the
  // others.
  UpdateDoubleReval(_valueReward);
}

void HudOpenReward::FillCurrencyResult() {
  // Relies on FillResult having checked that LookOf finds an entry.
  const AmountLook& look = *LookOf(_typeReward);
  _rewardCoin->SetActive(true);
  _txtTitle->SetText(look.title);
  if (_typeReward == _ChartoStar || _typeReward == _PettoStar) _txtTitle->SetFontSize(kConsolationTitleSize);
  // Coins count by the hundred and stars one by one, while a power-up shows a single item whatever
  // its amount.
  const float worth = look.item == Item::_coin   ? _valueReward / kCoinsPerItem
                      : look.item == Item::_star ? _valueReward
                                                 : 1;
  _effectFlying->Init(look.item, ItemCount(worth), HeapCentre(), HeapSize());
}

void HudOpenReward::FillVipResult() {
  constexpr float kHeapsApart = 200;
  _rectVip->SetActive(true);
  _glReward->SetLocalScale(1.5f);
  _effectFlying->Init(Item::_coin, ItemCount(_valueVipCoin / kCoinsPerItem), HeapCentre(-kHeapsApart), HeapSize());
  // Two stars make one item, so 12 stars add 6 to the heap on the right.
  _effectFlying->AddMore(Item::_star, ItemCount(_valueVipStar * 0.5f), HeapCentre(kHeapsApart), HeapSize());
}

void HudOpenReward::FillBigCoinResult() {
  _rewardCoin->SetActive(true);
  const int count = static_cast<int>(_valueReward);
  // Three big coins use layout index 2; a count of 0, or one beyond the last layout, falls back to
  // index 0.
  const Object& layout = *_bigCoinLayouts.at(count >= 1 && count <= std::ssize(_bigCoinLayouts) ? count - 1 : 0);
  std::vector<Vec2> places;
  // Inserting at the front turns the order round, so the layout's last child becomes the first
  // place.
  for (const ui::Rect* place : layout.GetAllInChildren<ui::Rect>())
    places.insert(places.begin(), place->ScreenPosition());
  _effectFlying->Init(Item::_bigCoin, places);
}

void HudOpenReward::FillUnlockResult() {
  _txtTitle->SetText("You Unlocked");
  _glReward->SetLocalScale(1);
  _rewardRelic->SetActive(_typeReward == _UnlockRelic);
  _rewardCharacter->SetActive(_typeReward == _UnlockChar || _typeReward == _UnlockPet);
  // The character's buttons and the tap button exclude each other, which leaves one way on. An
  // event's character goes without the choice to play, so the tap stays.
  const bool offersToPlay = _typeReward == _UnlockChar && _typeOpenChest != TypeOpenChest::_Special_Event;
  _rectButtonChar->SetActive(offersToPlay);
  _btTapToContinue->SetActive(!offersToPlay);

  if (_typeReward == _UnlockChar)
    _strCharName->SetText(Design()._FileVellora_Character._SheetCharacter[_indexChar].name);
  if (_typeReward == _UnlockPet) _strCharName->SetText(Design()._FileVellora_Pets._SheetPets_des[_indexChar].name);
}

// Called by GiveShards while the reward is still being drawn. If DrawCalendarDay then changes the
// type, the filled panel stays hidden because FillResult goes by the final type.
void HudOpenReward::FillShardPanel(int shards) const {
  _imgShard->SetSprite(ShardManager::instance->SetSpriteAvatar(_indexChar, 0));
  _strShardValue->SetText(FormatN0(shards));
  _strShardCharName->SetText(Design()._FileVellora_Character._SheetCharacter[_indexChar].name);
}

void HudOpenReward::UpdateDoubleReval(float value) {
  // This changes the reward itself and not just its text, so BookReward adds whatever value was
  // set last.
  _valueReward = value;
  if (const AmountLook* look = LookOf(_typeReward)) _strValueReward->SetText(FormatText(look->text, FormatN0(value)));
}

void HudOpenReward::InviteToContinue(float seconds) const {
  _btTapToContinue->SetClickable(true);
  _strTapContinue->SetActive(true);
  Tween::Fade(_strTapContinue, 1, seconds);
}

void HudOpenReward::OfferDouble() {
  if (_typeOpenChest == TypeOpenChest::_Special_Event) Firebase_Analytics::Analytics_video_ads_double_event_init();
  _rectButtonDouble->SetActive(true);
  Tween::Fade(_rectButtonDouble, 1, kOfferFade).OnComplete([this] { _rectButtonDouble->SetInteractable(true); });
  // Five seconds without an answer withdraw the offer, and from then on a tap takes the single
  // amount.
  _offerCountdown = Tween::Fill(_coolDown, 0, kOfferSeconds).Ease(Ease::Linear).OnComplete([this] {
    WithdrawDouble(kOfferFade);
    InviteToContinue(kCaptionFade);
  });
}

void HudOpenReward::WithdrawDouble(float seconds) {
  _offerCountdown.Kill();
  _rectButtonDouble->SetInteractable(false);
  FadeOut(_rectButtonDouble->Owner(), seconds);
}

void HudOpenReward::OnButtonDouble() {
  if (_playingEffect) return;
  _rectButtonDouble->SetInteractable(false);
  CharacterSoundPlay::_this->PlaySoundButton();
  // Stops the offer from expiring during the video; the panel stays active because DoubleReward
  // checks for it.
  _offerCountdown.Kill();
  if (_typeOpenChest == TypeOpenChest::_Special_Event) Firebase_Analytics::Analytics_video_ads_double_event_click();
  HudController::Instance->ShowVideoAds(HudController::TypeAds::Double);
}

void HudOpenReward::OnButtonNoThanks() {
  if (_playingEffect) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  WithdrawDouble(kOfferWithdrawal);
  Leave(/*withReward=*/true);
}

void HudOpenReward::DoubleReward() {
  if (_playingEffect || !_rectButtonDouble->IsActive()) return;
  _effectFlying->AddDouble();
  CharacterSoundPlay::_this->PlaySoundScoreCouting();
  _playingEffect = true;
  WithdrawDouble(kOfferWithdrawal);
  // The player is asked to go on once the doubled amount stands, and not while it still counts.
  Tween::Value(_strValueReward, _valueReward, 2 * _valueReward, kDoubling, [this](float value) {
    // The end value was worked out before the first step, so overwriting _valueReward here does
    // not move the target: 300 runs up to 600.
    UpdateDoubleReval(value);
  }).OnComplete([this] {
    // Leaving stays blocked until this point, which keeps a half-counted amount from being booked.
    _playingEffect = false;
    InviteToContinue(kCaptionFade);
  });
}

}  // namespace vellora
