// Strips of blinking icons for the relics at work during a run. Nothing feeds or steps them in this version.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/foundation/save/collection_records.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class RelicEffectItems : public Component {
 public:
  using typeRelic = save::Relic::typeRelic;
  enum class State { FadingIn = 1, Blinking, FadingOut, Finished = 100 };

  void Init(typeRelic type);
  // One frame's step.
  void UpdateEffcet();

  State _state = State::FadingIn;
  typeRelic _type{};
  Ref<ui::Group> _alpha;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _icon;
  DateTime timeWaite;
  bool _dimming = true;
};

class RelicEffectStrip : public Component {
 public:
  void UpdateEffect();

  std::vector<Ref<RelicEffectItems>> _listEffect;

 protected:
  void Bind(Binder& bind) override;

  std::string _item;  // the template of an icon
};

class RelicEffectCoin : public RelicEffectStrip {
 public:
  static inline Ref<RelicEffectCoin> _this;

  void AddEffect(RelicEffectItems::typeRelic type);

 protected:
  void OnCreated() override { _this = this; }
};

class RelicEffectRight : public RelicEffectStrip {
 public:
  static inline Ref<RelicEffectRight> _this;

  void AddEffect(RelicEffectItems::typeRelic) {}

 protected:
  void OnCreated() override { _this = this; }
};

}  // namespace vellora
