/*
 * Ties the components of a run, from camera and character to pet, sound and tutorial, to text
 * names through ComponentTypes. The one function here keeps no state of its own; it makes a single
 * Add call per class, where the template argument picks the class and the string is the name it
 * goes by.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/anim_character_config.h"
#include "game/run/character/character_model.h"
#include "game/run/character/effect_teleport.h"
#include "game/run/character/effect_trick_shot.h"
#include "game/run/character/end_marker.h"
#include "game/run/character/follow_character.h"
#include "game/run/input/touch_control.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/pet/pet_check_collision.h"
#include "game/run/pet/pet_model.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/auto_play_action.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/run/tutorial/tutorial_event.h"

namespace vellora {

// A name can be found only after its Add has run, so call this before anything looks these
// components up by name.
void RegisterRunnerTypes() {
  // The string is independent of the template argument: renaming a class does not change the name
  // that text refers to. The calls stand in alphabetical order, which makes a missing or doubled
  // entry easy to spot.
  ComponentTypes::Add<AnimCharacterConfig>("AnimCharacterConfig");
  ComponentTypes::Add<AutoPlayAction>("AutoPlayAction");
  ComponentTypes::Add<BirdFollow>("BirdFollow");
  ComponentTypes::Add<CameraControl>("CameraControl");
  ComponentTypes::Add<CharacterModel>("CharacterModel");
  ComponentTypes::Add<CharacterSoundPlay>("CharacterSoundPlay");
  ComponentTypes::Add<EffectTeleport>("EffectTeleport");
  ComponentTypes::Add<EffectTrickShot>("EffectTrickShot");
  ComponentTypes::Add<EndMarker>("EndMarker");
  ComponentTypes::Add<FollowCharacter>("FollowCharacter");
  ComponentTypes::Add<MainCharacter>("MainCharacter");
  ComponentTypes::Add<PetCheckCollision>("PetCheckCollision");
  ComponentTypes::Add<PetModel>("PetModel");
  ComponentTypes::Add<SoundBackGroundManager>("SoundBackGroundManager");
  ComponentTypes::Add<TouchControl>("TouchControl");
  ComponentTypes::Add<TutorialControl>("TutorialControl");
  ComponentTypes::Add<TutorialEvent>("TutorialEvent");
}

}  // namespace vellora
