// A place on a tile for one obstacle or piece of decor, whose model comes from the road pool.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/run/road/borrowed_model.h"

namespace vellora {

class Collider;

class ObstacleGenModel : public Component {
 public:
  static void SetObjectEvent(Object* model);

  void Bind(Binder& bind) override;

  Object* InitPrefab(bool isCheckCollider);
  void SetCheckCollier(bool isUse);
  void ReturnModel();

  std::string ModelGen;      // a template
  bool IsUseColider = true;  // false for mere decor, which the high quality shows in full

 private:
  BorrowedModel objectGen;
  Ref<Collider> meshcolider;
};

}  // namespace vellora
