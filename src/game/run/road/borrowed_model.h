// A model on loan from the road pool.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace vellora {

class BorrowedModel {
 public:
  // Takes a copy of the template unless one is held already. Null when the pool has none to give.
  Object* Borrow(const std::string& templatePath);
  void Hold(Object* pooled) { _model = pooled; }
  void Return();
  Object* Get() const { return _model; }

 private:
  Ref<Object> _model;
};

}  // namespace vellora
