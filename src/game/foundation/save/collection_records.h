// What the save keeps about each character, pet, relic, power-up, achievement and world.
#pragma once

#include <array>
#include <vector>

#include "engine/io/members.h"
#include "game/foundation/save/save_enums.h"

namespace vellora::save {

struct SkinCharacter {
  enum class enumSkinState { isLock, unLock, chossing };

  enumSkinState state = enumSkinState::isLock;

  VELLORA_MEMBERS(state)
};

struct CharacterShop {
  enum class enumCharacterShopState { notBough, bough, chossing };
  enum class enumCharacterStatus { c_None, c_New, c_Free, c_Limited };

  enumCharacterShopState state = enumCharacterShopState::notBough;
  int currentTrophy = 0;  // from older versions; converted into coins once
  int currentShard = 0;
  int indexSkin = 0;
  enumCharacterStatus status = enumCharacterStatus::c_None;
  std::vector<SkinCharacter> ListSkin;  // the base skin first

  bool IsOwned() const { return state != enumCharacterShopState::notBough; }

  VELLORA_MEMBERS(state, currentTrophy, currentShard, indexSkin, status, ListSkin)
};

/// A character whose shards may drop, and how likely that is.
struct ShardSpawn {
  enum class enumRarity { none, common, rare, legendary, epic };

  int _charIndex = -1;
  float _percent = 0;
  enumRarity _rarity = enumRarity::none;

  VELLORA_MEMBERS(_charIndex, _percent, _rarity)
};

struct Relic {
  enum class StateRelic { Relic_Lock, Relic_Complete, Relic_Active };
  enum class TypeQuest {
    Success_Landing,
    Success_Landing_on_Moon,
    Success_Landing_on_Sun,
    Pefect_Jump,
    Hit_Sandfall,
    Runing_Score,
    Pefect_Landing,
    Pefect_Landing_A_Row,
    Pefect_Landing_1_Touch,
    Pefect_Landing_PassChasm,
    Pefect_Grind,
    Collect_Coin,
    Collect_Coin_Jump,
    Pass_Chasm,
    Double_Jump,
    Immediately,
    Trickshot,
  };
  enum class typeRelic {
    Heaven_Wings,
    Travel_Boots,
    Golden_Compass,
    Lighting_Orb,
    Gravity_Bracelet,
    Moon_Walker,
    Hand_of_Champion,
    Wind_Gloves,
    God_Staff,
    Hand_of_Midas,
    King_Crown,
    Face_of_Hade,
    Pegasus_Horn,
    Lighting_of_Zeus,
    Tradesman_Medal,
    Thief_Dagger,
    Yggdrasil_Berry,
    Invisible_Helmet,
    Blood_Ring,
    Silver_Hook,
    Lotus_Pendant,
    Matryoshka_Doll,
    Sakura_Fan,
    Padulum_of_Time,
    Yawning_Jar,
    Santa_Candy,
    Eternal_snowflake,
    Totem_of_Fortune,
    Sheriff_Star,
    Mysterious_Flasks,
    Cleansing_rope,
    FengShui_coin,
    Eye_of_horus,
    Calaravera,
    Zunari_kabuto,
    Snow_White_apple,
    Wooden_heart,
    Crystal_Atomic,
  };

  TypeQuest _typeQuest = TypeQuest::Success_Landing;
  typeRelic _type = typeRelic::Heaven_Wings;
  StateRelic _state = StateRelic::Relic_Lock;
  int _characterUse = 0;
  double _currentValue = 0;  // progress of its quest

  void InitDefault(typeRelic type);
  /// Takes the owner and the quest kind from the design, keeping state and progress.
  void InitValue(typeRelic type);
  /// Rescales the progress after the quest's goal has changed.
  void SyncNewValue(typeRelic type);

  VELLORA_MEMBERS(_typeQuest, _type, _state, _characterUse, _currentValue)
};

struct AchivementDetail {
  enumQuestState state = enumQuestState::Doing;
  float _percent = 0;

  VELLORA_MEMBERS(state, _percent)
};

/// One minute of the rolling 15-minute score.
struct QuestScoreIn15MinDetail {
  float SecondEnd = 0;  // seconds of the minute that have been run
  double ScoreGet = 0;

  VELLORA_MEMBERS(SecondEnd, ScoreGet)
};

struct Pets {
  enum class enumPetState { notBough, bough, chossing };

  enumPetState _state = enumPetState::notBough;
  std::array<bool, 3> _slot{};  // which skill slots the pet has

  void Init(int index) { SetSkill(index); }
  void SetSkill(int index);
  bool IsOwned() const { return _state != enumPetState::notBough; }

  VELLORA_MEMBERS(_state, _slot)
};

struct PowerUp {
  enum class enumPowerUp { Coin_Magnet, Star_Magnet, Timeshift, Head_Start };

  enumPowerUp _type = enumPowerUp::Coin_Magnet;
  int _level = 0;

  VELLORA_MEMBERS(_type, _level)
};

/// The roads passed on the special-event road, by segment.
struct SegmentEventPass {
  struct ListRoad {
    std::vector<int> _roadIndex;

    VELLORA_MEMBERS(_roadIndex)
  };

  std::vector<ListRoad> _listSegment;

  void AddSegmentPase(ListRoad roads);
  /// Notes a road of the latest segment; throws when no segment has been added.
  void AddRoadPass(int index);
  bool HasData() const { return !_listSegment.empty(); }
  bool IsCurrentSegment(int index) const { return static_cast<int>(_listSegment.size()) == index + 1; }
  void RestAll();

  VELLORA_MEMBERS(_listSegment)
};

struct WorldUnlock {
  bool _unlock = false;
  std::vector<bool> _unlockArea;

  void SetUnlockArea(int i);

  VELLORA_MEMBERS(_unlock, _unlockArea)
};

}  // namespace vellora::save
