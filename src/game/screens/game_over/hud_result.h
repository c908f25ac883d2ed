// The result screen: it counts the run's score and coins up, hands out the shard loot, and offers a restart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "game/run/pickups/shard_manager.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudResult : public Component {
 public:
  // Draws which characters the run's shards go to, and credits them.
  static std::vector<ShardManager::ShardLoot> CreditShardLoot();

  void StartResult();
  void CloseResult(bool isRestart);
  void OnButtonRestart() { CloseResult(true); }
  void OnButtonReturnMenu() { CloseResult(false); }
  void OnButtonReview() { _autoContinue.Kill(); }
  void OnButtonShare() { _autoContinue.Kill(); }
  Routine PlaySound();

 protected:
  void Bind(Binder& bind) override;

 private:
  // How a score is dressed.
  struct Look {
    std::string caption, ribbon, font;
    Colour colour{1.0f};
  };

  void Dress(const Look& look);
  Routine PlayResult();
  Routine ShowScore();
  void SpreadLaurels();
  void ShowLoot();
  void OfferExits();
  static bool LeavesByItself();

  Look _usual, _highScore;
  Ref<ui::Image> _yourScore, _left, _right, _colStart;
  Ref<ui::Text> _caption, _score, _strCoin;
  Ref<Object> _rectTop, _rectCoin, _rectShard, _canvasButton, _btRestart, _confetti;
  Ref<ui::Button> _btContinue;
  std::string _shardLootInterface;
  float timeToRestart = 5;
  double _scoreRune = 0, _coinLoot = 0;
  bool _isPlayEffect = false;  // closing
  Tween _autoContinue;
};

}  // namespace vellora
