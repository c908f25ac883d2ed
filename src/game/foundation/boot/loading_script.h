// Drives the loading scene: creates the managers that outlive it, starts the services, and loads the gameplay scene.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class LoadingScript : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStarted() override { Start(Chain()); }

  void InitATT();

 private:
  Routine Chain();
  Routine CreateManagers();
  bool LoadDesignTables();
  Routine StartServices();
  Routine CheckCloudPlatform();
  Routine LoadGameplayScene();

  Ref<Object> GamePrarentController;
  bool _cloudHasAnswered = false;
};

}  // namespace vellora
