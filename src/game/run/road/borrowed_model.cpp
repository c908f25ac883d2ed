#include "game/run/road/borrowed_model.h"

#include "game/run/road/road_pool_manager.h"

namespace vellora {

Object* BorrowedModel::Borrow(const std::string& templatePath) {
  if (!_model) _model = RoadPoolManager::instance->getPoolObject(TemplateName(templatePath), templatePath);
  return _model;
}

void BorrowedModel::Return() {
  // The road outlives a reload of the scene, but the pool that lent the model does not.
  if (_model && !RoadPoolManager::instance->returnObjectToPool(_model)) _model->Destroy();
  _model = nullptr;
}

}  // namespace vellora
