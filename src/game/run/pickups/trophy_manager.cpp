/*
 * Decides by kind whether a marker gets a pickup, spawns it from that kind's template and lists it
 * in ListTrophy until its tile goes or the run is reset. A taken pickup flies in a routine owned
 * by this manager and comes back through OnTakeTrophy, which passes the reward to the runner.
 * Chests also depend on flags shared with the HUD and the chest timer, so admitting or taking one
 * updates those as well.
 */
#include "game/run/pickups/trophy_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/pet_skills.h"
#include "game/run/pet/summoned_pet.h"
#include "game/run/pickups/coin_hit_character.h"
#include "game/run/pickups/power_up_level.h"
#include "game/run/pickups/trophy.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

// A star reach of 0.5 gives a chest 0.9.
constexpr float kChestReach = 1.8f;  // times a star's
// By the chance rule a chest needs the HUD flag at this value. Placing one moves the flag to
// kChestPlaced, which holds back further chance chests until the flag is armed again.
constexpr int kChestArmed = 1;
constexpr int kChestPlaced = 2;

float StarReach() { return RowAtLevel(Design()._FileVellora_Shop._SheetStar_Magnet, PowerUpKind::Star_Magnet).value; }

// The chance in percent that the chosen pet doubles a star.
int StarDoublingChance() {
  const std::optional<int> pet = SummonedPet();
  if (!pet) return 0;

  int chance = 0;
  for (const PetSkill& skill : SkillsOfPet(*pet)) {
    // Values do not add up: the last Stars skill in the list counts.
    if (skill.kind == PetSkill::Stars) chance = skill.value;
  }
  return chance;
}

}  // namespace

void TrophyManager::Bind(Binder& bind) {
  bind.Choice("chestRule", showChestType,
              {{"chance", ShowChestLogic::LOGIC_OLD}, {"timer", ShowChestLogic::LOGIC_NEW}});
  bind.Field("chestLead", OffsetChestDelay);
  bind.RequiredField("star", _templates[static_cast<int>(TypeItem::_Star_)]);
  bind.RequiredField("magnet", _templates[static_cast<int>(TypeItem::_CoinMagnet)]);
  bind.RequiredField("chest", _templates[static_cast<int>(TypeItem::_Chest)]);
  bind.RequiredField("shard", _templates[static_cast<int>(TypeItem::_Shard)]);
  bind.Field("percentStar", _percentStar);
  bind.Field("percentMagnet", _percentCoin);
  bind.Field("percentChest", _percentChest);
  bind.Field("percentShard", _percentShard);
}

void TrophyManager::OnCreated() { _this = this; }

void TrophyManager::Init() {
  RestChestTimer();
  ReSpawn(false);
}

bool TrophyManager::AddTrophy(ItemDetail& item, Vec3 position, int segmentIndex) {
  // Admit also writes the reach into the item, so it has to run before Init copies the item and
  // sizes the collider. A roll passes when it is no higher than the percentage, so 0 admits none
  // and 100 admits all.
  if (!Admit(item, Random::Range(1, 100))) return false;

  auto& pickup = Templates::Spawn<Trophy>(_templates.at(static_cast<int>(item._typeItem)), &Owner());
  pickup.Init(item, 1, position, segmentIndex);
  ListTrophy.push_back(pickup);
  return true;
}

bool TrophyManager::Admit(ItemDetail& item, int roll) {
  switch (item._typeItem) {
    case TypeItem::_Star_:
      return AdmitStar(item, roll);
    case TypeItem::_CoinMagnet:
      return roll <= _percentCoin;
    case TypeItem::_Chest:
      return AdmitChest(item, roll);
    case TypeItem::_Shard:
      // Without a listed character randomShardLoot would have nobody to credit.
      return roll <= _percentShard && !SaveGame::Data()._listShardSpawn.empty();
  }
  return false;
}

bool TrophyManager::AdmitStar(ItemDetail& item, int roll) {
  auto& data = SaveGame::Data();
  // During the tutorial a star is placed whatever the roll, and the star rule is left alone.
  // Afterwards each star admitted restarts the rule's time.
  if (data.IsTutorialComplete()) {
    if (roll > _percentStar) return false;
    data._starRule._active = false;
    data._starRule.SetTime();
    GameManagerConrol::Instance->StartUpdateTimeStarRule();
  }
  item._radius = StarReach();
  return true;
}

bool TrophyManager::AdmitChest(ItemDetail& item, int roll) {
  const MainCharacter& runner = *MainCharacter::_this;
  HudController& hud = *HudController::Instance;
  if (runner._isChestReward) return false;

  if (showChestType == ShowChestLogic::LOGIC_NEW) {
    if (!shouldSpawnChest) return false;
    // Lowers shouldSpawnChest at once, so the next chest marker is refused until the timer raises
    // it again.
    NoteChestSpawned();
  } else if (item._inRoad != runner._roadChestDie && (roll > _percentChest || hud._isActiveChest != kChestArmed)) {
    return false;
  }
  hud._isActiveChest = kChestPlaced;
  hud._isSpawnChest = false;
  item._radius = kChestReach * StarReach();
  return true;
}

void TrophyManager::Destroy(int segmentIndex) {
  for (const auto& pickup : ListTrophy) {
    if (pickup->SegmentIndex == segmentIndex) pickup->SetActive(false);
  }
  // Nothing brings a hidden pickup back, and a long run would pile them up. One in flight has still to be credited.
  std::erase_if(ListTrophy, [](const Ref<Trophy>& pickup) {
    // The sweep covers the whole list and not just this tile. A pickup hidden in flight stays
    // listed until Arrive marks it Done, and a later call removes it.
    const bool isSpent = !pickup->IsActiveSelf() && pickup->State != Trophy::Phase::Taken;
    if (isSpent) pickup->Owner().Destroy();
    return isSpent;
  });
}

void TrophyManager::ReSpawn(bool starGame) {
  if (starGame) return;
  // Flights end here uncredited. They must stop before the pickups are destroyed, because Fly goes
  // on moving its pickup each frame.
  StopAllRoutines();
  for (const auto& pickup : std::exchange(ListTrophy, {})) {
    pickup->SetActive(false);
    pickup->Owner().Destroy();
  }
}

bool TrophyManager::HasChestRoadDie(const std::string& roadName) const {
  return std::ranges::any_of(ListTrophy, [&](const Ref<Trophy>& pickup) {
    return pickup->IsActiveSelf() && pickup->_items._typeItem == TypeItem::_Chest && pickup->_items._inRoad == roadName;
  });
}

void TrophyManager::OnTakeTrophy(const ItemDetail& item, int /*characterIndex*/) {
  if (item._typeItem == TypeItem::_Chest) {
    NoteChestTaken();
    // One chest taken clears every other from the road. They are only hidden here; the next
    // Destroy removes them from the list.
    for (const auto& pickup : ListTrophy) {
      if (pickup->_items._typeItem == TypeItem::_Chest) pickup->SetActive(false);
    }
  }
  const bool isDoubled = item._typeItem == TypeItem::_Star_ && Random::Range(0, 101) <= StarDoublingChance();
  MainCharacter::_this->OnTakeTrophy(item._typeItem, isDoubled ? 2 : 1);
  CoinHitCharacter::Instace->AddHitCoin();
}

}  // namespace vellora
