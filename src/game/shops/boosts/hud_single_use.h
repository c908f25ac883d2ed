// The collection's tab of boosts that last one run.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class SwipePager;

class HudSingleUse : public Component {
 public:
  void InitIn();

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<SwipePager> _pager;
};

}  // namespace vellora
