/*
 * Keeps at most one model on an anchor in front of a preview camera. Both ways of showing one,
 * ShowCharacter and InitPetModel, discard the old model, create the new one, and pass it to
 * PlaceOnAnchor, which also wakes the camera and the light. OnFrame then turns the anchor, not the
 * model, and rests the camera once nothing is shown. The preview's spot light and the run's main
 * light take turns: StartLight switches the main one off and OffLight brings it back.
 */
#include "game/screens/preview/hud_character3d_model.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/ui/widgets.h"
#include "game/run/character/character_model.h"
#include "game/run/pet/pet_model.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/character_fx.h"
#include "game/screens/common/spawning.h"
#include "game/screens/preview/pet_config_params.h"

namespace vellora {
namespace {

constexpr float kLightFade = 0.5f;

}  // namespace

void HudCharacter3dModel::Bind(Binder& bind) {
  bind.Child("anchor", ModelObject);
  bind.Child("spotLight", _light);
  bind.Child("previewCamera", _camera);
  std::string pets;
  bind.RequiredField("pets", pets);
  _PetConfigParams = PetConfigParams::Load(pets);
}

void HudCharacter3dModel::OnCreated() { _this = this; }

void HudCharacter3dModel::InitModel(int index, int skin) { ShowCharacter(index, skin, "idleHud"); }

void HudCharacter3dModel::InitModelWithAnim(int index, int skin) { ShowCharacter(index, skin, "Idle"); }

void HudCharacter3dModel::ShowCharacter(int index, int skin, const char* clip) {
  DestroyModel();
  CurrentIndex = index;
  CharacterModel = MainCharacter::_this->GetCharacterModel(index, skin, ModelObject);
  PlaceOnAnchor(CharacterModel->Owner(), CharacterModel->Position, CharacterModel->Rotation);
  if (auto* effects = CharacterModel->Owner().GetInChildren<CharacterFX>()) effects->InitForHUDModel();
  for (Model* model : CharacterModel->ListRender) {
    // Null entries are skipped, and an empty MaterialHud leaves the model's own materials on.
    if (model && !CharacterModel->MaterialHud.empty()) model->material = Material::Find(CharacterModel->MaterialHud);
  }
  CharacterModel->_animator->Restart(clip);
}

void HudCharacter3dModel::InitPetModel(int index) {
  DestroyModel();
  PetModel = GetPetModel(index, ModelObject, true);
  PlaceOnAnchor(PetModel->Owner(), PetModel->Position, PetModel->Rotation);
  if (!PetModel->_listMat.empty()) PetModel->_render->material = Material::Find(PetModel->_listMat.front());
  PetModel->_anim->Restart("idle");
}

void HudCharacter3dModel::PlaceOnAnchor(Object& model, Vec3 position, Vec3 rotation) {
  model.SetLayer(Owner().Layer(), true);
  model.SetLocalPosition(Vec3(0));
  model.SetLocalRotation(kNoRotation);
  // The model sits at zero and its offset goes on the anchor. That also wipes out the turn the
  // anchor had gathered from the previous model.
  ModelObject->SetLocalPosition(position);
  ModelObject->SetLocalEuler(rotation);
  _camera->SetActive(true);
  StartLight();
}

void HudCharacter3dModel::DestroyModel() {
  Discard(CharacterModel);
  Discard(PetModel);
}

void HudCharacter3dModel::StartLight() {
  _light->SetActive(true);
  // After OffLight, and the very first time, this starts from 0 and fades in. In between _val is
  // 1, so changing models under a lit lamp does not make it dip.
  _light->intensity = std::exchange(_val, 1.0f);
  FadeLight(1);
  MainCharacter::_this->MainLight->SetEnabled(false);
}

void HudCharacter3dModel::OffLight() {
  _val = 0;
  // The main light returns only when the spot light has faded out completely.
  FadeLight(0).OnComplete([this] {
    _light->SetActive(false);
    MainCharacter::_this->MainLight->SetEnabled(true);
  });
}

Tween HudCharacter3dModel::FadeLight(float intensity) {
  // Two fades at once would both write the intensity, so the old one ends first.
  Tween::KillAll(_light);
  return Tween::Value(_light, _light->intensity, intensity, kLightFade,
                      [this](float value) { _light->intensity = value; })
      .RealTime();
}

void HudCharacter3dModel::OnFrame() {
  if (!CharacterModel && !PetModel) {
    // The camera draws one empty frame, to clear its picture, and then rests.
    _camera->SetActive(std::exchange(_wasShowing, false));
    return;
  }
  _wasShowing = true;
  // While this flag is set, the character's animation stands still and neither a character nor a
  // pet turns.
  if (MainCharacter::_this->_stopAnimInShop) {
    if (CharacterModel) CharacterModel->_animator->speed = 0;
    return;
  }
  const float speed = PetModel ? PetModel->SpeedRotate : CharacterModel->SpeedRotate;
  // Scaled by the frame time, so the pace does not depend on the frame rate: a speed of 90 adds
  // 1.5 in a frame of 1/60 second.
  ModelObject->SetLocalEuler(ModelObject->LocalEuler() + kUp * speed * Time::Delta());
}

PetConfigParams::PetConfig HudCharacter3dModel::GetPetConfig(int index) const {
  return _PetConfigParams._ListConfigs.at(index);
}

Ref<PetModel> HudCharacter3dModel::GetPetModel(int index, Object* parentTF, bool _instantiated) {
  const std::string path = GetPetConfig(index)._model;
  if (path.empty()) return nullptr;
  // The namespace is spelled out because the member PetModel hides the type of that name here.
  if (_instantiated) return Templates::Spawn<vellora::PetModel>(path, parentTF);
  // A reference into the map, so the model spawned below is stored for later callers. It hangs
  // under this object, and parentTF plays no part.
  Ref<vellora::PetModel>& shared = _sharedPets[index];
  if (!shared) {
    shared = Templates::Spawn<vellora::PetModel>(path, &Owner());
    shared->SetActive(false);
  }
  return shared;
}

}  // namespace vellora
