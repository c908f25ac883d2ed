// The strip at the top of the screen: coins, stars, score, the high score being chased, the multiplier
// pop-ups, and the chests and shards that fly in from the road. The main loop drives it after each frame.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class MainTopHud : public Component {
 public:
  enum class StateHighScore { HS_OFF, HS_SHOW, HS_80_PER, HS_NOW };

  static inline Ref<MainTopHud> Instance;

  void Init();
  void UpdateCoinScoreStar() { Respawn(); }
  void Respawn();
  void StartGame();
  void TopHudLateUpdate();
  void SaveProcessingGame();
  void OnGameOver();

  void UpdateCoin();
  void UpdateAddCoin(double coin);
  void UpdateAddStart(double star);
  void SynNewValue();
  void UpdateDailyQuest(double distance);

  void ShowMullCoin(float mull, bool more);
  void ShowMullScore(float mull, bool more);
  void ShowMullStar(float mull, bool more);

  void StartCollectChest(Vec3 positionStart);
  void StartCollectShard(Vec3 positionStart);
  // Hides the chest, its glow and the shard count.
  void HideLoot();

  void PlayOnHighScore();
  void PlayOffHighScore();
  void PlayBlinkingHighScore();
  void StopBlinking();
  // Gives score and high score their resting colours back.
  void RestoreColours();
  void ShowScores(bool show);
  Routine PlayParticaleHighScore();
  bool IsNewHighScore() const { return isNewHighScore; }
  StateHighScore GetStateHighScore() const { return stateHighScore; }

  bool isNewHighScore = false;
  bool _isEfffectHighScore = false;
  StateHighScore stateHighScore = StateHighScore::HS_OFF;
  Ref<Object> _groupCoin, _groupStar;
  Ref<ui::Text> _strCoin, _strStar, _strScore, _strHighScore, _strShard;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  enum class State { Reset, Running, GameOver };
  struct MultiplierPopup {
    Ref<ui::Text> text;
    float shown = 0.0f;  // 0 while the pop-up is closed
  };

  void ChaseHighScore(double score);
  void ShowMultiplier(MultiplierPopup& popup, float mull, bool more);
  void HideMultipliers();
  Routine FlyIn(Ref<Object> flying, Ref<Object> resting, Vec3 from, float popScale, Ref<Object> glow);
  Routine FlyChestIn(Vec3 from);
  Routine FlyShardIn(Vec3 from);

  Ref<Object> _chestCollect, _chestFly, _chestGlow, _shardCollect, _shardFly;
  Ref<ui::Image> _chestIcon;
  std::string _chestSp;
  Ref<ui::Text> _strMeter_1;
  MultiplierPopup _baseCoin, _baseScore, _baseStar;
  Colour colorStarScore{1.0f}, colorStarHighScore{1.0f}, colorHighScore80{1.0f}, colorScoreNow{1.0f},
      colorHighScoreNow{1.0f};
  double oldCoin = 0, oldScore = 0, oldStar = 0;
  float timeDelayHighScore = 1.0f;
  State state = State::Reset;
  bool _isInited = false;
};

}  // namespace vellora
