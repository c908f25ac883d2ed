// Adjusts a layout once for a notched phone or a tablet, from rows such as
// <Notch target="buy" move="0 40"/> or <Tablet target="strip" grow="125 125"/>; "at" and "zoom" set instead of adding.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class DeviceLayout : public Component {
 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  struct Change {
    Ref<Object> target;
    std::optional<Vec2> at;
    Vec2 move{0};
    Vec2 grow{0};
    float zoom = 0;
  };

  std::vector<Change> _changes;
};

}  // namespace vellora
