/*
 * Borrows a particle model for its place, gives it the authored scale and sets its sound by the
 * saved setting. At the low quality, or without a template, the place stays empty.
 */
#include "game/run/road/obstacle_gen_model_partical_system.h"

#include "engine/audio/sound_source.h"
#include "engine/core/binder.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/model_dressing.h"
#include "game/run/road/texture_manager.h"

namespace vellora {

void ObstacleGenModelParticalSystem::Bind(Binder& bind) {
  bind.Field("model", ModelGen);
  bind.Field("modelScale", Scale);
}

Object* ObstacleGenModelParticalSystem::InitPrefab() {
  if (dressing::IsLowQuality() || ModelGen.empty()) return nullptr;
  if (!objectGen.Get()) {
    // Overwrites the authored template, so later loans start from the replacement's name.
    if (const std::string* replacement = TextureManager::Instance->HasReplaceObject(ModelGen)) ModelGen = *replacement;
  }
  Object* model = objectGen.Borrow(ModelGen);
  if (!model) return nullptr;

  SoundSandEffect = model->Get<SoundSource>();
  ConfigSoundDecord();
  dressing::Seat(*model, Owner());
  // Has to follow Seat, which resets the scale to 1.
  model->SetLocalScale(Scale);
  return model;
}

void ObstacleGenModelParticalSystem::ConfigSoundDecord() {
  // Does nothing while no model is held, as ReturnModel clears the source.
  if (SoundSandEffect) SoundSandEffect->SetMuted(!SaveGame::Data().isSoundOn);
}

void ObstacleGenModelParticalSystem::ReturnModel() {
  objectGen.Return();
  SoundSandEffect = nullptr;
}

}  // namespace vellora
