// The gallery of Sacred Gears: the relics of the owned characters, ten to a page.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

class SwipePager;

class HudRelic : public Component {
 public:
  static inline Ref<HudRelic> _this;

  // Builds the pages anew.
  void Init();

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { _this = this; }

 private:
  std::string _relicPage;  // the template of a page
  Ref<SwipePager> _pager;
};

}  // namespace vellora
