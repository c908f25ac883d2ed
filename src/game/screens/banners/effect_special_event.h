// The treasure hunt's progress bar: a marker that moves along the road and lights the chests that it reaches.
#pragma once

#include <string>
#include <vector>

#include "game/screens/banners/effect_instant.h"

namespace vellora {

class EffectSpecialEvent : public EffectInstant {
 public:
  void Init(int maxRoad);
  // Picks up after a revive, keeping the progress.
  void SetSetValue();
  void UpdateValue(int currentRoad);
  void SetEndEvent();
  void UnlockAllStars();

 protected:
  void Bind(Binder& bind) override;

 private:
  struct BoxSmall {
    Ref<Object> _box;
    Ref<ui::Image> _icon;
    Ref<Object> _par;
    bool _collected = false;
    float _pos = 0;  // the marker's x at which it is reached
  };

  float XOf(float share) const;
  void Reset(BoxSmall& box, const std::string& sprite, int percent) const;
  void Light(BoxSmall& box, const std::string& sprite);
  Routine Celebrate(Ref<Object> particles, float seconds, bool bigChest);
  void ActiveChest(size_t index);
  void CollectSmallChest(float upToX, bool hold);

  Ref<Object> _point;
  std::vector<BoxSmall> _chests;  // normal, hard and final
  std::vector<BoxSmall> _listBoxSmall;
  std::string _lock, _active, _bcoinOff, _bcoinOn;
  float _w = 639;
  int _currentRoad = 0;
  int _maxRoad = 1;
  float _per = 0;
  bool _isFinish = false;
  bool _playActiveChest = false;
};

}  // namespace vellora
