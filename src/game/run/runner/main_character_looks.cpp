// The runner's model, its shadow and the particles around it.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/character/anim_character_config.h"
#include "game/run/character/character_model.h"
#include "game/run/character/character_trigger_anim.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/character_fx.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/boosts_active.h"

namespace vellora {
namespace {

constexpr const char* kModelFolder = "CharactersModel/";
const Vec3 kFeet{0, -1, 0};  // from the body's centre
// An index as the game counts characters, from 0; the debug setting counts from 1, hence the + 1
// in StandsOnRock.
constexpr int kRockCharacter = 14;
constexpr int kParticleQuality = 3;  // the sand and the dust show above this level
constexpr float kShadowReach = 40;
constexpr float kShadowLift = 0.08f;  // clear of the markings on the road

// A character's place in the design sheet is not its model's number; the sheet translates between
// them.
int ModelNumber(int character) { return Design()._FileVellora_Character._SheetCharacter[character].Index_In_game; }

// Skins count from 0 in the code and from 1 in the names: model 3 with skin 0 is "Man_3_Skin_1".
std::string ModelName(int number, int skin) { return fmt::format("Man_{}_Skin_{}", number, skin + 1); }

// Hides the model without deactivating it, because SetIde still plays its animator. Effects and
// particles are switched off one by one.
void MakeInvisible(CharacterModel& model) {
  model.SetVisible(false);
  for (CharacterFX* effects : model.Owner().GetAllInChildren<CharacterFX>()) effects->SetEnabled(false);
  for (Particles* particles : model.Owner().GetAllInChildren<Particles>()) particles->SetEnabled(false);
}

}  // namespace

std::string MainCharacter::GetNameModel(int index, int skin) { return ModelName(ModelNumber(index), skin); }

std::string MainCharacter::GetNameAvatar(int index, int skin) {
  return fmt::format("M{}_S{}", ModelNumber(index), skin + 1);
}

Ref<CharacterModel> MainCharacter::GetCharacterModel(int index, int skin, Object* parent) {
  // The debug character replaces only character 0, and -1 means there is none.
  if (index == 0 && _debugChar != -1) {
    index = _debugChar - 1;
    if (skin == 0) skin = _debugSkin - 1;
  }
  // With both debug values set, the name skips the sheet and uses index + 1 as the model's number.
  // For character 0, debug values 15 and 2 become index 14 and skin 1, and so "Man_15_Skin_2".
  const bool overridden = _debugChar != -1 && _debugSkin != -1;
  std::string name = overridden ? ModelName(index + 1, skin) : GetNameModel(index, skin);
  // A missing template gives way to character 0 in skin 0. That name is not tested again, so its
  // template has to exist.
  if (!Templates::Exists(kModelFolder + name)) {
    Log::Warning("There is no character {}; the first one stands in", name);
    name = GetNameModel(0, 0);
  }
  CharacterModel& model = Templates::Spawn<CharacterModel>(kModelFolder + name, parent);
  model.Owner().SetName(name);
  return model;
}

void MainCharacter::InitModel(int index, int skin) {
  if (_currentCharacterModel) {
    // The clone is reached through the model, so both references are taken before either object is
    // destroyed.
    for (const Ref<CharacterModel>& old : {_currentCharacterModel->_cloneModel, _currentCharacterModel}) {
      old->SetActive(false);
      old->Owner().Destroy();
    }
  }
  _currentCharacterModel = GetCharacterModel(index, skin, &Owner());
  Object& model = _currentCharacterModel->Owner();
  model.SetLocalPosition(kFeet);
  model.SetLocalRotation(kNoRotation);
  model.Add<CharacterTriggerAnim>();

  // The clone stays at the top of the scene: the runner follows it, so it cannot follow the runner.
  CharacterModel& clone = *GetCharacterModel(index, skin);
  clone.Owner().SetName(clone.Owner().Name() + "AnimClone");
  MakeInvisible(clone);
  // This link is how SetIde finds the clone, and how the next InitModel destroys it along with its
  // model.
  _currentCharacterModel->_cloneModel = clone;

  _soundPlay->SetAudioClipFromModel(*_currentCharacterModel);
  _characterName = Design()._FileVellora_Character._SheetCharacter[index].name;
  AnimCharacterConfig::Instance->Init(index);
  // Comes last because it needs both the model and its clone in place.
  SetIde();
}

// Restarts model and clone together so that they idle in step. Their start flags have different
// names.
void MainCharacter::SetIde() {
  CharacterModel& clone = *_currentCharacterModel->_cloneModel;
  clone.SetActive(true);
  clone._animator->SetFlag("HasStartGame", false);
  clone._animator->Restart("idle");
  ModelAnimator().SetFlag("HasStartGameNoZ", false);
  ModelAnimator().Restart("idle");
}

// Needs a model, so InitModel has to have run.
Animator& MainCharacter::ModelAnimator() const { return *_currentCharacterModel->_animator; }

void MainCharacter::PlayFromStart(const std::string& clip) {
  Animator& animator = ModelAnimator();
  // A clip that is already playing is restarted, so that a second jump in a row shows its opening
  // again.
  animator.IsPlaying(clip) ? animator.Restart(clip) : animator.Play(clip);
}

bool MainCharacter::StandsOnRock(int character, int skin) const {
  return character == kRockCharacter || (character == 0 && skin == 0 && _debugChar == kRockCharacter + 1);
}

void MainCharacter::Lean(float target, float maxChange) {
  varEffectGroundTurnLR& lean = _varEffectGroundTurnLR;
  // Turns by at most maxChange a call and does not overshoot: towards 10 in steps of 4 it goes 4,
  // 8, 10. The base angle is added only when the model is turned, so the lean itself returns to 0.
  lean._currentY = MoveTowards(lean._currentY, target, maxChange);
  _currentCharacterModel->Owner().SetLocalEuler({0, lean._baseY + lean._currentY, 0});
}

void MainCharacter::UpdateShadow(bool isShadow) {
  // Quality levels 0, 3, 6 and so on use the blob; the others use hard shadows. The two are never
  // on together.
  const bool blob = isShadow && Renderer::QualityLevel() % 3 == 0;
  mobileFastShadow->SetActive(blob);
  Renderer::SetShadowMode(isShadow && !blob ? Shadows::Hard : Shadows::Off);
}

// The blob lies on whatever is below, and shrinks with the height above it.
void MainCharacter::PlaceBlobShadow() {
  if (!mobileFastShadow->IsActive()) return;
  // A dead runner is treated like one with nothing below: the scale becomes 0 and the blob stays
  // where it was.
  const auto ground = IsDie() ? std::nullopt : Physics::Raycast(Owner().Position(), -kUp, kShadowReach);
  // Full size at no distance, 0.75 at 10 and 0 at the full reach of 40.
  mobileFastShadow->SetLocalScale(ground ? 1 - ground->distance / kShadowReach : 0);
  if (ground) mobileFastShadow->SetPosition(ground->point + kUp * kShadowLift);
}

void MainCharacter::OnChangeQualitySetting() {
  // Asking for the sand is enough here, as ShowSand checks the new quality level itself.
  ShowSand(true);
  ParticalDust->SetActive(Renderer::QualityLevel() > kParticleQuality);
}

void MainCharacter::ShowSand(bool shown) {
  shown = shown && Renderer::QualityLevel() > kParticleQuality;
  // At most one of the two sands is on: the ice map has its own, and the plain one shows
  // elsewhere.
  const bool icy = shown && SaveGame::_this->GetCurrentWorldPlay() == TextureManager::Ice_Map;
  ParticalSand->SetActive(shown && !icy);
  ParticalSand_ICE->SetActive(icy);
}

void MainCharacter::StartPaticalSandC() {
  HudController::Instance->_boostsActive->PlayIn();
  // The boosts appear at once, but the sand waits. When the delay ends the bird also stops
  // following, which SetRevive had switched on in the meantime.
  After(timeDelaySandC, [this] {
    _birdModel->StarFollow(false);
    ShowSand(true);
  });
}

}  // namespace vellora
