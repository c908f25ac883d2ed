// Decides which markers get a pickup, times the road chests, and credits what the runner takes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/run/pickups/item_config.h"

namespace vellora {

class Trophy;

class TrophyManager : public Component {
 public:
  enum class ShowChestLogic {
    LOGIC_OLD,  // by chance once the run has armed one, or where the runner died beside one
    LOGIC_NEW,  // by a timer, up to a daily cap
  };

  static inline Ref<TrophyManager> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  // Pickups (trophy_manager.cpp).
  void Init();
  // True when the marker got a pickup.
  bool AddTrophy(ItemDetail& item, Vec3 position, int segmentIndex);
  // Takes the pickups of that tile off the road.
  void Destroy(int segmentIndex);
  void ReSpawn(bool starGame);
  bool HasChestRoadDie(const std::string& roadName) const;
  void OnTakeTrophy(const ItemDetail& item, int characterIndex);

  // The chest timer (trophy_manager_chests.cpp).
  void InitChestController();
  void UpdateChestTimer(float frameTime);
  void PauseChestTimer() { isPauseChestTimer = true; }
  void SetValueRun();
  void RestChestTimer();
  // Begins a new day of road chests and draws its cap.
  void RandMaxChestPerDay(int& maxChestPerDay);

  ShowChestLogic showChestType = ShowChestLogic::LOGIC_OLD;
  int _percentStar = 50, _percentCoin = 50, _percentChest = 50, _percentShard = 50;
  std::vector<Ref<Trophy>> ListTrophy;

  float initTimeChest = 0;     // run time before the day's first chest,
  float respawnTimeChest = 0;  // and between the later ones
  // A chest is placed about this long before the runner gets to it.
  float OffsetChestDelay = 20;
  float chestTimer = 0;
  float resetTimer = 0;
  bool shouldSpawnChest = false;
  bool isEatChest = false;
  bool isSpawnedChest = false;
  bool isPauseChestTimer = false;

 private:
  bool Admit(ItemDetail& item, int roll);
  bool AdmitStar(ItemDetail& item, int roll);
  bool AdmitChest(ItemDetail& item, int roll);
  void NoteChestSpawned();
  void NoteChestTaken();

  std::array<std::string, 4> _templates;  // by TypeItem
};

}  // namespace vellora
