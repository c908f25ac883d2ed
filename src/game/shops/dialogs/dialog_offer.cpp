/*
 * Fills one panel for whichever promotion pack Init receives. Init hides the variant objects,
 * stores the pack and its bonus slot, and then lets ShowVariant turn on the parts that suit the
 * pack. Rewards come from the pack table in PromotionConfig, and the ShowXxx methods read the
 * stored pack instead of taking it as an argument, so they mean nothing before Init has run.
 */
#include "game/shops/dialogs/dialog_offer.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/run/pickups/shard_manager.h"
#include "game/screens/controller/hud_controller.h"
#include "game/shops/characters/character_facts.h"
#include "game/shops/characters/hud_avatar_character.h"
#include "game/shops/promotions/reward_view.h"

namespace vellora {
namespace {

constexpr int kShardPackCharacter = 18;
// About 0.2. The divisor has to be a float, since 50 / 255 in integers would be 0.
constexpr float kBonusPlateAlpha = 50 / 255.0f;

// Each offer draws its own bonus slot for its pack; the daily one goes first when both offer the same pack.
int BonusSlotFor(Promotion pack) {
  const auto& save = SaveGame::Data();
  const auto offers = [pack](const auto& flow) { return flow.IsEnable() && flow._typePromo == pack; };
  // The retention slot is used only if that flow alone offers the pack. In every other case, even
  // when neither flow offers it, the daily slot is returned.
  const bool retentionOnly = offers(save._retentionFlow) && !offers(save._dailyFlow);
  return retentionOnly ? save._retentionFlow._indexBonus : save._dailyFlow._indexBonus;
}

}  // namespace

void DialogOffer::Bind(Binder& bind) {
  DialogInterface::Bind(bind);
  _countdown.Bind(bind);
  bind.Child("bestSeller", _bestSeller);
  bind.Child("boostPack", _promotion);
  bind.Child("collectorPack", _collectorPack);
  bind.Child("removeAds", _removeAds);
  bind.Child("shardPack", _shardCharPack);
  bind.Child("bonusLine", _lineBonus);
  bind.Child("bonus", _bonus);
  // The same child is bound twice: above as the reward view that shows the bonus, here as the
  // image whose alpha ShowBonus changes.
  bind.Child("bonus", _rectReward);
  bind.Child("worth", _worthRect);
  bind.Child("characterName", _characterName);
  bind.Child("characterAvatar", _characterAvatar);
  bind.Child("shardAvatar", _shardImg);
}

std::string DialogOffer::GetNamePromotion(Promotion pack) {
  const auto& packs = PromotionConfig::Instance->_promotionDetail;
  // The cast turns a negative value into a huge one, so a single comparison rejects numbers beyond
  // either end of the table.
  return static_cast<size_t>(pack) < packs.size() ? packs[static_cast<size_t>(pack)]._name : "Special Pack";
}

void DialogOffer::Init(Promotion pack) {
  // ShowVariant only turns parts on, so without this a second Init would leave the previous pack's
  // variant visible beside the new one.
  for (const Ref<Object>& part : {_bestSeller, _promotion, _collectorPack, _removeAds, _shardCharPack, _lineBonus}) {
    part->SetActive(false);
  }
  _typePromo = pack;
  // Must be set before ShowVariant, because ShowBonus looks the bonus up by this slot.
  _indexBonus = BonusSlotFor(pack);
  _worthRect->SetActive(pack != Promotion::None && !PromotionConfig::IsPermanent(pack));
  ShowVariant();
  UpdateTimeCoolDown(GameManagerConrol::Instance->GetTimeSpan(pack));
}

void DialogOffer::ShowVariant() {
  switch (_typePromo) {
    case Promotion::None:
      return;
    case Promotion::Best_Seller:
      return ShowBestSeller();
    case Promotion::Remove_Ads:
      return _removeAds->SetActive(true);
    case Promotion::Collector_Pack:
      ShowMainRewards(*_collectorPack);
      return ShowBonus();
    case Promotion::Shard_Char_Pack:
      _shardImg->SetSprite(ShardManager::instance->SetSpriteAvatar(kShardPackCharacter, 0));
      return _shardCharPack->SetActive(true);
    default:
      return ShowBoostPack();
  }
}

void DialogOffer::ShowMainRewards(Object& variant) const {
  variant.SetActive(true);
  int slot = 0;
  for (RewardView* view : variant.GetAllInChildren<RewardView>()) {
    // Reward slots count from 1, hence the increment before use: the first view found shows
    // Main(1), the second Main(2).
    view->Show(PromotionConfig::Instance->Pack(_typePromo).Main(++slot));
  }
}

// This pack's first bonus is a character. The number comes from a file or from afar, so it may name none.
void DialogOffer::ShowBestSeller() {
  ShowMainRewards(*_bestSeller);
  const int character = PromotionConfig::Instance->Pack(_typePromo).Bonus(1).amount;
  // With 20 characters in the save, 19 exists while 20 and -1 do not. A number that names none
  // blanks the name and the picture, and leaves the offer in HudController untouched.
  const bool exists = character >= 0 && character < std::ssize(SaveGame::Data().listCharacterShop);
  _characterName->SetText(exists ? "Character " + CharacterFacts(character).Name() : "");
  _characterAvatar->SetSprite(exists ? HudAvatarCharacter::SetSpriteAvatar(character, 0, "avatars/round") : nullptr);
  if (!exists) return;
  HudController::Instance->_charOffer = character;
  HudController::Instance->_skinOffer = 0;
}

void DialogOffer::ShowBoostPack() {
  ShowMainRewards(*_promotion);
  // A permanent pack has no amount to show on this view.
  _promotion->GetInChildren<RewardView>()->amount->SetActive(!PromotionConfig::IsPermanent(_typePromo));
  ShowBonus();
}

void DialogOffer::ShowBonus() {
  const PromotionConfig::Reward bonus = PromotionConfig::Instance->Pack(_typePromo).Bonus(_indexBonus);
  _lineBonus->SetActive(RewardView::IsKnown(bonus.kind));
  _bonus->Show(bonus);
  // A currency bonus makes its plate fully transparent; other kinds get the faint one.
  _rectReward->SetAlpha(RewardView::IsCurrency(bonus.kind) ? 0 : kBonusPlateAlpha);
}

}  // namespace vellora
