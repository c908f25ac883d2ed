// The sparkle on the runner when something is collected, at most two in every `timeAddCoin` seconds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"

namespace vellora {

class CoinHitCharacter : public Component {
 public:
  struct CoinHit {
    Ref<Object> _effect;
    int _index = 0;
  };

  static inline Ref<CoinHitCharacter> Instace;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;

  bool CanAddCoin() const;
  void AddHitCoin();

  float timeAddCoin = 0.2f;
  std::vector<CoinHit> _listEffect;

 private:
  bool IsOld(DateTime time) const;
  void AddTime();
  void Remove(int index);

  std::string _model = "pickups/coin_hit";
  int _currentIndex = 0;
  std::array<DateTime, 2> _timeAdd;
};

}  // namespace vellora
