// Shows one character or pet on the menus, turning slowly under its own spot light.
#pragma once

#include <map>
#include <string>

#include "engine/core/tween.h"
#include "game/screens/preview/pet_config_params.h"

namespace vellora {

class Camera;
class CharacterModel;
class Light;
class Object;
class PetModel;

class HudCharacter3dModel : public Component {
 public:
  static inline Ref<HudCharacter3dModel> _this;

  void InitModel(int index, int skin);
  void InitModelWithAnim(int index, int skin);
  void InitPetModel(int index);
  void DestroyModel();
  void StartLight();
  void OffLight();

  // A new pet under `parentTF`; without `_instantiated`, one hidden model that all callers share.
  // Empty when the pet has no model.
  Ref<vellora::PetModel> GetPetModel(int index, Object* parentTF, bool _instantiated);
  std::string GetPetAvatar(int index) const { return GetPetConfig(index)._avarName; }
  PetConfigParams::PetConfig GetPetConfig(int index) const;

  Ref<Object> ModelObject;
  Ref<vellora::CharacterModel> CharacterModel;
  Ref<vellora::PetModel> PetModel;
  int CurrentIndex = 0;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  void ShowCharacter(int index, int skin, const char* clip);
  void PlaceOnAnchor(Object& model, Vec3 position, Vec3 rotation);
  Tween FadeLight(float intensity);

  Ref<Camera> _camera;  // draws into the texture "preview"
  Ref<Light> _light;
  bool _wasShowing = false;
  std::map<int, Ref<vellora::PetModel>> _sharedPets;
  float _val = 0.0f;  // the light's intensity when the next fade-in starts
  PetConfigParams _PetConfigParams;
};

}  // namespace vellora
