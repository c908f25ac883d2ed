/*
 * Translates between the current save record and the binary one. The class names and Layout
 * specialisations tell the nrbf coder what each type is called and in which order its members
 * stand. To write, ToDataSaveDetail makes a reduced copy and ToBinary encodes it; to read,
 * FromBinary decodes and ToDataSaveDetailNew restores the current shape. The two name lists steer
 * both DataSaveDetail::Walk and the resetting of members, so they must agree with the record.
 */
#include "game/foundation/save/legacy_record.h"

#include <algorithm>

#include "engine/io/nrbf_record.h"

namespace vellora::nrbf {

// The classes of the binary form. A stream that holds any other is refused.
#define CLASS_NAME(Type, name) \
  template <>                  \
  constexpr std::string_view kClassName<Type> = name
CLASS_NAME(save::DataSaveDetail, "SaveGame+DataSaveDetail");
CLASS_NAME(save::AchivementDetail, "SaveGame+AchivementDetail");
CLASS_NAME(save::CharacterShop, "SaveGame+CharacterShop");
CLASS_NAME(save::CharacterShop::enumCharacterShopState, "SaveGame+CharacterShop+enumCharacterShopState");
CLASS_NAME(save::CharacterShop::enumCharacterStatus, "SaveGame+CharacterShop+enumCharacterStatus");
CLASS_NAME(save::DailyBonus, "SaveGame+DailyBonus");
CLASS_NAME(save::DailyBonus::enumStateBonus, "SaveGame+DailyBonus+enumStateBonus");
CLASS_NAME(save::DailyFlow, "SaveGame+DailyFlow");
CLASS_NAME(save::DailyFlow::Status, "SaveGame+DailyFlow+Status");
CLASS_NAME(save::DailyQuest, "SaveGame+DailyQuest");
CLASS_NAME(save::DailyReward, "SaveGame+DailyReward");
CLASS_NAME(save::DailyReward::State, "SaveGame+DailyReward+State");
CLASS_NAME(save::DayLogin, "SaveGame+DayLogin");
CLASS_NAME(save::enumQuestState, "SaveGame+enumQuestState");
CLASS_NAME(save::FreeGift, "SaveGame+FreeGift");
CLASS_NAME(save::FreeGift::Status, "SaveGame+FreeGift+Status");
CLASS_NAME(save::Pets, "SaveGame+Pets");
CLASS_NAME(save::Pets::enumPetState, "SaveGame+Pets+enumPetState");
CLASS_NAME(save::PowerUp, "SaveGame+PowerUp");
CLASS_NAME(save::PowerUp::enumPowerUp, "SaveGame+PowerUp+enumPowerUp");
CLASS_NAME(save::QuestScoreIn15MinDetail, "SaveGame+QuestScoreIn15MinDetail");
CLASS_NAME(save::Relic, "SaveGame+Relic");
CLASS_NAME(save::Relic::StateRelic, "SaveGame+Relic+StateRelic");
CLASS_NAME(save::Relic::TypeQuest, "SaveGame+Relic+TypeQuest");
CLASS_NAME(save::Relic::typeRelic, "SaveGame+Relic+typeRelic");
CLASS_NAME(save::RetensionFlow, "SaveGame+RetensionFlow");
// The two flows have separate status enumerations because a C++ type can have one class name here;
// a shared enumeration could not be given both.
CLASS_NAME(save::RetensionFlow::Status, "SaveGame+RetensionFlow+Status");
CLASS_NAME(save::SaveTripleCoin, "SaveGame+SaveTripleCoin");
CLASS_NAME(save::SegmentEventPass, "SaveGame+SegmentEventPass");
CLASS_NAME(save::SegmentEventPass::ListRoad, "SaveGame+SegmentEventPass+ListRoad");
CLASS_NAME(save::ShardSpawn, "SaveGame+ShardSpawn");
CLASS_NAME(save::ShardSpawn::enumRarity, "SaveGame+ShardSpawn+enumRarity");
CLASS_NAME(save::SkinCharacter, "SaveGame+SkinCharacter");
CLASS_NAME(save::SkinCharacter::enumSkinState, "SaveGame+SkinCharacter+enumSkinState");
CLASS_NAME(save::SpecialEvent, "SaveGame+SpecialEvent");
CLASS_NAME(save::SpecialEvent::Status, "SaveGame+SpecialEvent+Status");
CLASS_NAME(save::SpecialOffer, "SaveGame+SpecialOffer");
CLASS_NAME(save::SpecialOffer::Promotion, "SaveGame+SpecialOffer+Promotion");
CLASS_NAME(save::SpecialOffer::Status, "SaveGame+SpecialOffer+Status");
CLASS_NAME(save::SpecialOffer::TypePromo, "SaveGame+SpecialOffer+TypePromo");
CLASS_NAME(save::StarRule, "SaveGame+StarRule");
CLASS_NAME(save::StarRule::State, "SaveGame+StarRule+State");
CLASS_NAME(save::StateShowDialog, "SaveGame+StateShowDialog");
CLASS_NAME(save::StateTutorial, "SaveGame+StateTutorial");
CLASS_NAME(save::TypeDifficult, "SaveGame+TypeDifficult");
CLASS_NAME(save::WeeklyEvent, "SaveGame+WeeklyEvent");
CLASS_NAME(save::WeeklyEvent::Status, "SaveGame+WeeklyEvent+Status");
CLASS_NAME(save::WorldUnlock, "SaveGame+WorldUnlock");
CLASS_NAME(enumTypeQuest, "QuestHudManager+enumTypeQuest");
// This is vellora::Promotion, the enumeration that the two flows store, and not the struct
// SpecialOffer::Promotion named above.
CLASS_NAME(Promotion, "PromotionConfig+Promotion");
#undef CLASS_NAME

// These records have other members here than in the JSON form, or another order.

template <>
struct Layout<save::StarRule> {
  static void Members(auto& rule, auto&& visit) {
    // Names and members are parallel lists, so a change to one needs the same change at the same
    // place in the other.
    VisitNamed(visit, "_timeNext, _index, _state, _active", rule._timeNext, rule._index, rule._state, rule._active);
  }
};

template <>
struct Layout<save::SpecialOffer> {
  // As the offer is taken by auto&, one walk serves a const record being written and a mutable one
  // being read. The four flags must follow the shared members.
  static void Members(auto& offer, auto&& visit) {
    offer.Members(visit);
    visit("_endDouble_Coin_Magnet", offer._endDouble_Coin_Magnet);
    visit("_endDouble_Slo_Mo", offer._endDouble_Slo_Mo);
    visit("_endDouble_Score_Doubler", offer._endDouble_Score_Doubler);
    visit("_endDouble_Head_Start", offer._endDouble_Head_Start);
  }
};

// Matches DailyFlow and RetensionFlow through their common base. Their own Members order is the
// one for JSON, which starts with _dayLogin, whereas this form starts with _timeEnd.
template <class Flow>
requires std::derived_from<Flow, save::OfferFlow<typename Flow::Status>>
struct Layout<Flow> {
  static void Members(auto& flow, auto&& visit) {
    visit("_timeEnd", flow._timeEnd);
    visit("_state", flow._state);
    visit("_dayLogin", flow._dayLogin);
    // Has to be decided at compile time, since DailyFlow has no _dayPlay and the line would not
    // compile for it.
    if constexpr (std::is_same_v<Flow, save::RetensionFlow>) visit("_dayPlay", flow._dayPlay);
    visit("_indexBonus", flow._indexBonus);
    visit("_typePromo", flow._typePromo);
  }
};

}  // namespace vellora::nrbf

namespace vellora::save {
namespace {

// Members that the binary form does not have. A member added to DataSaveDetailNew must be listed
// here too, or Walk passes it to the binary coder. Walk already leaves out
// _specialEventRemoteConfig by its type, but DropAbsentMembers still needs the name to reset it.
constexpr std::string_view kAbsent[] = {
    "maxRoadChestPerDay",
    "currentRoadChestCollected",
    "spawnedFistChestInDay",
    "currentCharacterChossing",
    "currentCharacterSkin",
    "indexPetChossing",
    "_notifyZezeza",
    "_newCharIndex",
    "_specialEventRemoteConfig",
    "_storeCount",
    "_cloudRevision",
    "_cloudStoreCount",
};
// Members that the binary form does have, but which Walk visits itself at another place or as a
// fixed array. Skipping them in the ordinary pass keeps them from being visited twice.
constexpr std::string_view kElsewhere[] = {"passedGDPR", "questState", "questType", "_listShardSpawn",
                                           "_listShardChest"};

/// Puts the members that the legacy record lacks back to their defaults.
void DropAbsentMembers(DataSaveDetailNew& record) {
  const DataSaveDetailNew fresh;
  record.Members([&]<class Member>(std::string_view name, Member& member) {
    if (std::ranges::count(kAbsent, name) == 0) return;
    fresh.Members([&]<class Other>(std::string_view otherName, const Other& initial) {
      // The inner walk meets members of all types, so the assignment may be compiled only where
      // the types match; the name then picks the right one.
      if constexpr (std::is_same_v<Member, Other>) {
        if (otherName == name) member = initial;
      }
    });
  });
}

template <class T>
void CopyFirst(const std::vector<T>& from, std::array<T, 3>& to) {
  // Two quests fill two slots and leave the third at its default; of five, the last two are
  // dropped.
  std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

}  // namespace

bool DataSaveDetail::IsSkipped(std::string_view name) {
  return std::ranges::count(kAbsent, name) + std::ranges::count(kElsewhere, name) > 0;
}

DataSaveDetail DataSaveDetailNew::ToDataSaveDetail() const {
  DataSaveDetail legacy{.shared = *this};
  // Works on the copy, so the record being saved keeps its cloud revision and store counts.
  DropAbsentMembers(legacy.shared);
  CopyFirst(questState, legacy.questState);
  CopyFirst(questType, legacy.questType);
  return legacy;
}

DataSaveDetailNew DataSaveDetail::ToDataSaveDetailNew() const {
  DataSaveDetailNew record = shared;
  // Walk reads the quests into the arrays and not into the vectors of shared, so they are copied
  // over here. The result has three entries in each vector, whatever was there before.
  record.questState.assign(questState.begin(), questState.end());
  record.questType.assign(questType.begin(), questType.end());
  return record;
}

std::string ToBinary(const DataSaveDetail& record) { return nrbf::Encode(record); }

// Exceptions from the decoder pass through; SaveGame::TryLoad catches them and sets the file
// aside.
DataSaveDetail FromBinary(std::string_view bytes) { return nrbf::Decode<DataSaveDetail>(bytes); }

}  // namespace vellora::save
