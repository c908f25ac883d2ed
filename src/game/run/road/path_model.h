// One piece of a tile's ground. The runner tells platforms apart by it, and it names the surface model shown there.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/run/road/borrowed_model.h"

namespace vellora {

class PathModel : public Component {
 public:
  static constexpr const char* kNoSurface = "NULL";

  void Bind(Binder& bind) override;

  void InitTileInterface();
  // The same with a plain copy, which no pool takes back.
  void InitTileEditor();
  void ReturnSurface() { _surface.Return(); }

  std::string className = kNoSurface;

 private:
  BorrowedModel _surface;
};

}  // namespace vellora
