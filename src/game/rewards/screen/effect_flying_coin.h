// Shows a reward as a handful of items, and flies them one by one to the counters of the top bar.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class EffectFlyingCoin : public Component {
 public:
  enum class TypeObject { _coin, _star, _slomo, _coinMagnet, _headstart, _doublescore, _bigCoin };

  // Places are screen pixels: the items start anywhere in a rectangle of `size` around `centre`.
  void Init(TypeObject kind, int count, Vec2 centre, Vec2 size);
  void Init(TypeObject kind, const std::vector<Vec2>& positions);
  void AddMore(TypeObject kind, int count, Vec2 centre, Vec2 size);
  void AddDouble();
  void ClearList();
  void SetPosOutScreen(int index);

  int GetNumCoin() const { return static_cast<int>(listModel.size()); }
  // Launches the last item that is still waiting.
  void AddFlyingCoin();
  bool IsComplete() const;

  void Bind(Binder& bind) override;

 private:
  struct ModelDetail {
    enum class State { Waiting, Flying, Arrived };

    Ref<ui::Rect> pointer;
    TypeObject kind = TypeObject::_coin;
    Vec2 basePosition{0};
    RoutineHandle currentCoroutine;
    State _state = State::Waiting;
  };

  void AddCoin(Vec2 position);
  Vec2 NextStart() const;
  void FitTargetsToNotch() const;
  Routine Fly(std::size_t index);

  std::vector<std::string> _looks;  // templates, by kind
  Ref<ui::Rect> TargetCoin, TargetStar;
  TypeObject _typeObject = TypeObject::_coin;
  std::vector<ModelDetail> listModel;
  Vec2 _center{0}, _area{0};
};

}  // namespace vellora
