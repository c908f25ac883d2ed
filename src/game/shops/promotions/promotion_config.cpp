/*
 * Loads, checks and stores the pack catalogue, keeping its JSON texts (_promtion) in step with the
 * objects parsed from them. DataLoad reads the file and has PareJsion parse the texts; an
 * exception on the way leads to DataDefault, which builds texts and objects from the design
 * sheets, and then to DataSave. PareJsion replaces the parsed objects and _accepted only after its
 * checks have passed, which lets DataSave fall back on _accepted. Pack finds an entry by its
 * position, so the list has to follow the order of Promotion.
 */
#include "game/shops/promotions/promotion_config.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/util/date_text.h"

namespace vellora {
namespace {

using Reward = PromotionConfig::Reward;

constexpr size_t kCatalogueBytes = 4 << 20;
// A Promotion value is also an index into the pack list, so reaching Collector_Pack takes one
// entry more than its value.
constexpr size_t kOfferedPacks = static_cast<size_t>(Promotion::Collector_Pack) + 1;
// The kinds are those of RewardDesign::RewardPromo, from None to Star_doubler.
constexpr int kRewardKinds = 10;
// For this kind the amount is a character's index, not a quantity.
constexpr int kCharacterReward = 1;
constexpr int kMostRewardAmount = 1'000'000;
constexpr int kMostPercentOff = 100;

constexpr std::pair<std::string_view, Promotion> kPackNames[] = {
    {"Head Start Pack", Promotion::Head_Start},
    {"Double Head Start Pack", Promotion::Double_Head_Start},
    {"Coin Magnet Pack", Promotion::Coin_Magnet},
    {"Double Coin Magnet Pack", Promotion::Double_Coin_Magnet},
    {"Slo-Mo Pack", Promotion::Slo_Mo},
    {"Double Slo-Mo Pack", Promotion::Double_Slo_Mo},
    {"Score Doubler Pack", Promotion::Score_Doubler},
    {"Double Score Doubler Pack", Promotion::Double_Score_Doubler},
    {"Best Price Pack", Promotion::Best_Price},
    {"Double Best Price Pack", Promotion::Double_Best_Price},
    {"Best Seller Pack", Promotion::Best_Seller},
    {"Remove Ads", Promotion::Remove_Ads},
    {"Collector Pack", Promotion::Collector_Pack},
};

// With three rewards, slot 3 reads element 2, while slots 0 and 4 give an empty Reward of kind 0
// and amount 0.
Reward InSlot(int slot, std::initializer_list<Reward> slots) {
  return slot >= 1 && slot <= std::ssize(slots) ? slots.begin()[slot - 1] : Reward{};
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

std::vector<std::string> PackColumn(const design::Sheet<design::FlowRow>& sheet) {
  std::vector<std::string> names;
  for (const design::FlowRow& row : sheet) names.push_back(row.Pack);
  return names;
}

// One index picks the row in both sheets and becomes the Promotion value, so the rows of both must
// stand in the enum's order.
PromotionConfig::PromotionDetail PackFromSheets(int index) {
  const design::PackRow& general = Design()._FilePromotion._SheetGeneral[index];
  const design::PackContentsRow& item = Design()._FilePromotion._SheetDetail_item[index];
  // clang-format off
  return {Promotion{index}, true, general.name, general.Off,
          item.main_Item_1, item.m_value_1, item.main_Item_2, item.m_value_2, item.main_Item_3, item.m_value_3,
          item.bonus_1, item.b_value_1, item.bonus_2, item.b_value_2, item.bonus_3, item.b_value_3,
          item.bonus_4, item.b_value_4, item.bonus_5, item.b_value_5};
  // clang-format on
}

}  // namespace

Reward PromotionConfig::PromotionDetail::Main(int slot) const {
  return InSlot(slot, {{_main_item_1, _main_value_1}, {_main_item_2, _main_value_2}, {_main_item_3, _main_value_3}});
}

Reward PromotionConfig::PromotionDetail::Bonus(int slot) const {
  return InSlot(slot, {{_bonus_1, _bonus_value_1},
                       {_bonus_2, _bonus_value_2},
                       {_bonus_3, _bonus_value_3},
                       {_bonus_4, _bonus_value_4},
                       {_bonus_5, _bonus_value_5}});
}

// Compares the whole name, case included. A name outside the table gives None, and the table has
// no entry that yields Coin_Tripler or Star_Doubler.
Promotion PromotionConfig::GetTypePromo(std::string_view name) {
  for (const auto& [known, pack] : kPackNames) {
    if (name == known) return pack;
  }
  return Promotion::None;
}

bool PromotionConfig::IsUsable(const PromotionDetail& pack) {
  const int characters = Design()._FileVellora_Character._SheetCharacter.totalData;
  const auto isUsable = [characters](Reward reward) {
    if (reward.kind < 0 || reward.kind >= kRewardKinds || reward.amount < 0) return false;
    // An index must stay below the count: with 8 characters, 7 passes and 8 fails. Other amounts
    // may equal the limit of 1,000,000. An unused slot, 0 and 0, passes too.
    return reward.kind == kCharacterReward ? reward.amount < characters : reward.amount <= kMostRewardAmount;
  };
  bool usable = pack._percentOFF >= 0 && pack._percentOFF <= kMostPercentOff;
  for (int slot = 1; slot <= 3; ++slot) usable = usable && isUsable(pack.Main(slot));
  for (int slot = 1; slot <= 5; ++slot) usable = usable && isUsable(pack.Bonus(slot));
  return usable;
}

void PromotionConfig::OnCreated() {
  // A second instance removes its own object and returns before it can replace the first.
  if (Instance) return Owner().Destroy();
  Instance = this;
  SavePathJSON = Files::Persistent("/promotion.json");
  Owner().KeepAcrossScenes();
}

void PromotionConfig::DataLoad() {
  try {
    _promtion = JsonRecord::Decode<PromotionRemote>(Files::Read(SavePathJSON, kCatalogueBytes));
    PareJsion();
  } catch (const std::exception& error) {
    // A missing file is the ordinary first start and is rebuilt without a warning.
    if (Files::Exists(SavePathJSON)) Log::Warning("Rebuilding {}: {}", SavePathJSON, error.what());
    DataDefault();
    // False, since DataDefault has just filled the parsed objects and the texts together.
    DataSave(false);
  }
}

void PromotionConfig::DataSave(bool pareJsion) {
  try {
    if (pareJsion) PareJsion();
    Files::Write(SavePathJSON, JsonRecord::Encode(_promtion));
  } catch (const std::exception& error) {
    Log::Warning("The promotions were not stored: {}", error.what());
    // After a failed parse this brings back the former texts. After a failed write that followed a
    // good parse, _accepted already holds the new texts, so those stay in use.
    _promtion = _accepted;
  }
}

// Decodes into locals first, so that a throw from a decode or a check leaves the members as they
// were.
void PromotionConfig::PareJsion() {
  auto daily = JsonRecord::Decode<DailyFlow>(_promtion._strJsonDailyFlow);
  auto retention = JsonRecord::Decode<RetentionFlow>(_promtion._strJsonRetentionFlow);
  std::vector<PromotionDetail> packs;
  packs.reserve(_promtion._listPromotion.size());
  for (const PromotionPack& pack : _promtion._listPromotion) {
    packs.push_back(JsonRecord::Decode<PromotionDetail>(pack._strJson));
    Require(IsUsable(packs.back()), "a pack's discount or rewards are out of range");
  }
  Require(packs.size() >= kOfferedPacks, "there are too few packs");
  Require(!daily._listPromo.empty() && !retention._listPromo.empty(), "a rotation is empty");
  Require(SpelledDate::Parse(daily._dayStart).has_value(), "the first day is not a date");

  _dailyFlow = std::move(daily);
  _retentionFlow = std::move(retention);
  _promotionDetail = std::move(packs);
  _accepted = _promtion;
}

void PromotionConfig::DataDefault() {
  const design::FilePromotion& sheets = Design()._FilePromotion;
  // _dayStart is not named here and so keeps its member default.
  _dailyFlow = {._listPromo = PackColumn(sheets._SheetDaily_Flow)};
  _retentionFlow = {PackColumn(sheets._SheetRetention_Flow)};
  _promtion = {JsonRecord::Encode(_dailyFlow), JsonRecord::Encode(_retentionFlow)};
  _promotionDetail.clear();
  for (int index = 0; index < sheets._SheetGeneral.totalData; ++index) {
    const PromotionDetail& pack = _promotionDetail.emplace_back(PackFromSheets(index));
    _promtion._listPromotion.push_back({pack._type, JsonRecord::Encode(pack)});
  }
  _accepted = _promtion;
}

}  // namespace vellora
