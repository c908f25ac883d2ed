// Two badges that count the relics at work during a run. Nothing feeds or steps them in this version.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/foundation/save/collection_records.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class NotifyEff : public Component {
 public:
  using typeRelic = save::Relic::typeRelic;

  void Reset();
  void Init(typeRelic type);
  bool HasRelic(typeRelic type) const;
  void RemoveRelic(typeRelic type);
  // One frame's step.
  void UpdateRelicActive();
  Routine ZoomEffect();

  bool _hasZoom = false;  // the last Init brought a new relic

 protected:
  void Bind(Binder& bind) override;

 private:
  enum class State { Hidden, FadingIn, Shown, FadingOut };
  struct ListRelicNotify {
    typeRelic _type;
    DateTime _timeWaite;
  };

  void Expire();

  State _state = State::Hidden;
  bool _dimming = true;
  std::vector<ListRelicNotify> _listRelic;
  Ref<ui::Text> _textNumber;
  Ref<ui::Group> _canvas;
};

class NotifyRelic : public Component {
 public:
  static inline Ref<NotifyRelic> Instance;

  void AddEffect(NotifyEff::typeRelic, bool /*isLeft*/) {}
  void UpdateNotifyRelic();

  Ref<NotifyEff> _notifyLeft, _notifyRight;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnStarted() override;
};

}  // namespace vellora
