// Applies the remote settings to the tuning parameters and the promotion catalogue, once a start.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/component.h"

namespace vellora {

class RemoteConfigController : public Component {
 public:
  static inline Ref<RemoteConfigController> Instance;

  void Initialize();
  void SetValueDesign();

  void OnCreated() override;

 private:
  std::map<std::string, std::variant<int, float, std::string>> defaults;
};

}  // namespace vellora
