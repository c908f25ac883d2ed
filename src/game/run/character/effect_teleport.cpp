/*
 * Plays the effect that covers a change of character on the menu's stage. StartEffect cancels a
 * swap in progress and starts the Swap routine, which raises a glowing column, exchanges the
 * runner's model behind it and lowers the column again. The camera's rock rises or sinks along
 * with the exchange, and the HUD's request is cleared at the end.
 */
#include "game/run/character/effect_teleport.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

// Time for the shop to slide away.
constexpr float kLeadIn = 1;

void SwapRunner(int character) {
  MainCharacter& runner = *MainCharacter::_this;
  CameraControl& camera = *CameraControl::_this;
  const int skin = SaveGame::_this->GetSkinCharacterPlaying(character);
  if (runner.StandsOnRock(character, skin)) {
    camera.InitRockMonkey();
  } else if (camera.RockMonkey->IsActiveSelf()) {
    // Sinks the rock if it is showing; one that is already off would otherwise snap to the top and
    // go down again.
    camera.CloseRockMonkey();
  }
  runner.InitModel(character, skin);
}

}  // namespace

void EffectTeleport::Bind(Binder& bind) {
  bind.Child("effect", Effect);
  bind.Child("column", Gragphic);
  bind.Field("TimeModelAppear", TimeModelAppear);
  bind.Field("TimeModelDisAppear", TimeModelDisAppear);
  bind.Field("TimeMoveIn", TimeMoveIn);
  bind.Field("TimeMoveOut", TimeMoveOut);
  bind.Field("DistanceMoveOut", DistanceMoveOut);
  bind.Field("TimeChangeCharacter", TimeChangeCharacter);
  for (Particles* particles : Effect->GetAllInChildren<Particles>()) _listPartical.emplace_back(particles);
}

void EffectTeleport::OnCreated() { _this = this; }

void EffectTeleport::StartEffect(int character) {
  // Stopping the old routine keeps two swaps from driving the same column; the last character
  // asked for wins.
  _swap.Stop();
  for (const Ref<Particles>& particles : _listPartical) particles->Stop();
  _swap = Start(Swap(character));
}

void EffectTeleport::UpdateOpacity(float value) { Gragphic->tint = WithAlpha(kWhite, value); }

Routine EffectTeleport::Swap(int character) {
  isEffectDoing = true;
  Owner().SetPosition(Vec3(0));
  co_await Seconds(kLeadIn);

  CharacterSoundPlay::_this->PlaySoundTeleportSwapCharacter();
  // Starts below the ground by the same distance it later sinks, so it rises to 0 and returns to
  // where it began.
  Effect->SetLocalY(-DistanceMoveOut);
  Effect->SetActive(true);
  for (const Ref<Particles>& particles : _listPartical) particles->Play();
  MoveColumn(0, 1, TimeModelAppear, 0, TimeMoveIn);
  // Counted from the start of the rise, so this must be long enough for the column to cover the
  // runner before he changes.
  co_await Seconds(TimeChangeCharacter);

  SwapRunner(character);
  MoveColumn(1, 0, TimeModelDisAppear, -DistanceMoveOut, TimeMoveOut);
  // Waits for the sinking, not the fade, so a TimeModelDisAppear longer than TimeMoveOut is cut
  // short.
  co_await Seconds(TimeMoveOut);

  Effect->SetActive(false);
  isEffectDoing = false;
  HudController& hud = *HudController::Instance;
  hud._charTelePort = -1;
  // Cleared after the effect, so that ReturnToOrbit doesn't start it again for the same choice.
  hud._characterPlayNow = false;
  if (SaveGame::Data()._stateConvertTrophy == 1) hud.AnnounceTrophyConversion();
}

void EffectTeleport::MoveColumn(float fromOpacity, float toOpacity, float fadeTime, float y, float moveTime) {
  // Ends the fade and move of the previous phase, which would otherwise compete with the new ones.
  // The opacity is then set at once, without waiting for the tween's first update.
  Tween::KillAll(Effect);
  UpdateOpacity(fromOpacity);
  Tween::Value(Effect, fromOpacity, toOpacity, fadeTime, [this](float opacity) { UpdateOpacity(opacity); });
  Tween::LocalMoveY(Effect, y, moveTime);
}

}  // namespace vellora
