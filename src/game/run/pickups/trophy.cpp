/*
 * Carries a pickup from the road to the runner and has it credited when it lands. Init places it,
 * OnTakeTrophy starts the flight, and Arrive reports to the manager and the HUD. State moves from
 * OnRoad through Taken to Done, and the manager reads it to tell a flight in progress from a spent
 * pickup.
 */
#include "game/run/pickups/trophy.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "game/foundation/util/static_function.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/hud/main_top_hud.h"

namespace vellora {
namespace {

// A hundredth of full size for each reference frame, expressed per second so that the frame rate
// does not matter.
constexpr float kStarShrinkRate = 0.01f * Time::kReferenceFrameRate;

struct Flight {
  float seconds;
  float lift;  // above the runner's centre
  float shrinkRate;
};

Flight FlightOf(TypeItem kind) {
  if (kind == TypeItem::_Star_) return {0.4f, 1, kStarShrinkRate};
  return {0.25f, kind == TypeItem::_Chest ? 3.75f : 1, 0};
}

}  // namespace

void Trophy::Bind(Binder& bind) {
  bind.OptionalChild("model", _model);
  bind.OptionalChild("glow", _starGL);
  bind.OptionalChild("flash", _starGLEnd);
}

void Trophy::Init(const ItemDetail& item, int characterIndex, Vec3 position, int segmentIndex) {
  _items = item;
  CharacterIndex = characterIndex;
  SegmentIndex = segmentIndex;
  State = Phase::OnRoad;
  Owner().SetPosition(position);
  if (auto* sphere = Owner().GetInChildren<Collider>()) sphere->SetRadius(item._radius);
  if (auto* animator = Owner().GetInChildren<Animator>()) animator->speed = 1;
}

void Trophy::OnTakeTrophy() {
  // A second touch during the flight would otherwise start another one and credit the pickup
  // twice.
  if (State != Phase::OnRoad) return;
  State = Phase::Taken;
  // On the manager, so that the flight goes on when this tile is recycled.
  TrophyManager::_this->Start(Fly(this));
  CharacterSoundPlay::_this->PlaySoundCollectStar();
}

Routine Trophy::Fly(Ref<Trophy> self) {
  const Flight flight = FlightOf(self->_items._typeItem);
  const auto goal = [&] { return MainCharacter::_this->Owner().Position() + kUp * flight.lift; };
  // Fixed at the start, while goal() is read again each frame. The pickup thus keeps up with a
  // moving runner as the offset shrinks to nothing; halfway through the time, about a quarter of
  // it is left.
  const Vec3 offset = self->Owner().Position() - goal();
  if (self->_items._typeItem == TypeItem::_Star_) CharacterSoundPlay::_this->PlaySoundCoinPickup();

  for (float left = flight.seconds; left > 0; left -= Time::Delta()) {
    Object& pickup = self->Owner();
    pickup.SetPosition(goal() + offset * StaticFunction::EaseInQuad(0, 1, left / flight.seconds));
    pickup.SetLocalScale(std::max(0.0f, 1 - flight.shrinkRate * (flight.seconds - left)));
    co_await NextFrame();
  }
  self->Arrive();
}

void Trophy::Arrive() {
  if (_items._typeItem == TypeItem::_Star_) {
    if (_starGL) _starGL->SetActive(false);
    if (_model) _model->SetActive(false);
    if (_starGLEnd) _starGLEnd->SetActive(true);
  }
  // Credited while State is still Taken, which keeps the manager from destroying the pickup before
  // this is done.
  TrophyManager::_this->OnTakeTrophy(_items, CharacterIndex);
  if (_items._typeItem == TypeItem::_Shard) MainTopHud::Instance->StartCollectShard(Owner().Position());
  if (_items._typeItem == TypeItem::_Chest) MainTopHud::Instance->StartCollectChest(Owner().Position());
  SetActive(false);
  State = Phase::Done;
}

}  // namespace vellora
