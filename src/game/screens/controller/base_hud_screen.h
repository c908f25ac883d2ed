// The base of the full-screen pages, which are created on first use and then kept.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class BaseHUDScreen : public Component {
 public:
  // Called each time the page is opened.
  virtual void InitIn() {}
  // Called when the page has slid away.
  virtual void InitOut() {}
};

}  // namespace vellora
