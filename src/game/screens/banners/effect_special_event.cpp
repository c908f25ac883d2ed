/*
 * Turns the road covered into a share of the bar and sends a marker there. Chests light by the
 * marker's present x, not by the road, so they wait until the moving marker has come up to them.
 * Init lays out a new bar and has to come before the first UpdateValue, as it sets the road's
 * length and the chests' positions. While Celebrate plays a chest's sparkles, `_playActiveChest`
 * makes UpdateValue ignore its calls.
 */
#include "game/screens/banners/effect_special_event.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

constexpr float kStartX = -335;
constexpr float kRestX = 270;  // beside the final chest
constexpr float kMarkerSeconds = 4;
constexpr float kFinishSeconds = 1.5f;
constexpr float kChestSparkle = 4;
constexpr float kSmallChestSparkle = 2;

// Indexes into both `_chests` and `kReportChest`, so the two must keep the same order.
constexpr size_t kNormal = 0, kHard = 1, kFinal = 2;
constexpr std::array kReportChest = {Firebase_Analytics::Analytics_chest_1, Firebase_Analytics::Analytics_chest_2,
                                     Firebase_Analytics::Analytics_chest_3};

}  // namespace

void EffectSpecialEvent::Bind(Binder& bind) {
  bind.Child("marker", _point);
  bind.Field("barWidth", _w);
  bind.RequiredField("chestLocked", _lock);
  bind.RequiredField("chestReached", _active);
  bind.RequiredField("smallOff", _bcoinOff);
  bind.RequiredField("smallOn", _bcoinOn);
  for (const auto& [name, list] : {std::pair{"chests", &_chests}, std::pair{"smallChests", &_listBoxSmall}}) {
    std::vector<Ref<Object>> boxes;
    bind.Children(name, boxes);
    // The order of the children becomes the order of the list, which the chest indexes and the
    // small chests' numbers depend on.
    for (Object* box : boxes) list->push_back({box, box->At("icon").Require<ui::Image>(), box->At("sparkles")});
  }
}

// With a width of 639, share 0 is -335, 0.5 is -15.5 and 1 is 304.
float EffectSpecialEvent::XOf(float share) const { return kStartX + _w * share; }

void EffectSpecialEvent::Init(int maxRoad) {
  SetSetValue();
  Tween::KillAll(_point);
  PlaceAtX(_point, kStartX);
  _currentRoad = 0;
  _per = 0;
  // At least 1, because UpdateValue divides by it.
  _maxRoad = std::max(maxRoad, 1);
  const auto& hunt = Design()._FileVellora_WeeklyTreasureHunt;
  Reset(_chests.at(kNormal), _lock, hunt._SheetParameter[0].distance_percent);
  Reset(_chests.at(kHard), _lock, hunt._SheetParameter[1].distance_percent);
  Reset(_chests.at(kFinal), _lock, 100);
  // The shorter of the design sheet and the row of boxes sets the count, so neither is read past
  // its end.
  const int smallChests = std::min(hunt._SheetParameter_Smallchest.totalData, static_cast<int>(_listBoxSmall.size()));
  for (int i = 0; i < smallChests; ++i) {
    Reset(_listBoxSmall[i], _bcoinOff, hunt._SheetParameter_Smallchest[i].distance_percent);
  }
}

void EffectSpecialEvent::Reset(BoxSmall& box, const std::string& sprite, int percent) const {
  box._pos = XOf(static_cast<float>(percent) / 100);
  box._collected = false;
  box._icon->SetSprite(sprite);
  box._icon->SetGrey(true);
  box._par->SetActive(false);
  box._box->SetActive(true);
  PlaceAtX(box._box, box._pos);
}

void EffectSpecialEvent::SetSetValue() {
  // This also stops Celebrate before it can hide its sparkles and lower its flag, so both are done
  // below.
  StopAllRoutines();
  for (const auto* list : {&_chests, &_listBoxSmall}) {
    for (const BoxSmall& box : *list) box._par->SetActive(false);
  }
  _isFinish = false;
  _playActiveChest = false;
}

void EffectSpecialEvent::UpdateValue(int currentRoad) {
  // Road covered during a celebration is not lost: `currentRoad` is a total, and the next accepted
  // call catches up.
  if (currentRoad <= _currentRoad || _per >= 1 || _isFinish || _playActiveChest) return;
  _currentRoad = currentRoad;
  // 250 of 1000 gives 0.25, a marker target of -175.25 at width 639.
  _per = std::min(static_cast<float>(currentRoad) / static_cast<float>(_maxRoad), 1.0f);
  const float x = _point->LocalPosition().x;
  Tween::KillAll(_point);
  // The marker is never sent backwards here.
  if (x < XOf(_per)) Tween::LocalMoveX(_point, XOf(_per), kMarkerSeconds);

  MainCharacter& runner = *MainCharacter::_this;
  // The normal chest comes first and the hard one only after it, at most one in a call. The flags
  // live on the runner; once both are set, `reached` is true and neither chest lights again.
  bool& reached = runner._pasNo ? runner._pasHa : runner._pasNo;
  const size_t next = runner._pasNo ? kHard : kNormal;
  if (!reached && x >= _chests[next]._pos) {
    reached = true;
    ActiveChest(next);
  }
  CollectSmallChest(x, true);
}

void EffectSpecialEvent::UnlockAllStars() { CollectSmallChest(XOf(1), false); }

// Lights at most one chest a call: the first in the list that is shown, not yet collected and not
// beyond `upToX`. Without `hold` its sparkles stay on and updates are not paused.
void EffectSpecialEvent::CollectSmallChest(float upToX, bool hold) {
  const auto box = std::ranges::find_if(_listBoxSmall, [upToX](const BoxSmall& candidate) {
    return candidate._box->IsActiveSelf() && !candidate._collected && candidate._pos <= upToX;
  });
  if (box == _listBoxSmall.end()) return;
  Light(*box, _bcoinOn);
  // Counts from 1, so the third box gives 3.
  MainCharacter::_this->_numBigCoin = static_cast<int>(box - _listBoxSmall.begin()) + 1;
  if (hold) Start(Celebrate(box->_par, kSmallChestSparkle, false));
}

void EffectSpecialEvent::ActiveChest(size_t index) {
  Light(_chests.at(index), _active);
  kReportChest.at(index)();
  Start(Celebrate(_chests[index]._par, kChestSparkle, true));
}

void EffectSpecialEvent::Light(BoxSmall& box, const std::string& sprite) {
  box._collected = true;
  box._icon->SetSprite(sprite);
  box._icon->SetGrey(false);
  box._par->SetActive(true);
  CharacterSoundPlay::_this->PlaySoundNewHighScore();
}

// The reference is taken by value because the routine lives on after its caller returns.
Routine EffectSpecialEvent::Celebrate(Ref<Object> particles, float seconds, bool bigChest) {
  _playActiveChest = true;
  co_await Seconds(seconds);
  // A big chest's sparkles end those of every big chest, the final one's included.
  if (bigChest) {
    for (const BoxSmall& chest : _chests) chest._par->SetActive(false);
  } else {
    particles->SetActive(false);
  }
  _playActiveChest = false;
}

void EffectSpecialEvent::SetEndEvent() {
  // From here on UpdateValue does nothing, so it cannot redirect the marker's last run. The final
  // chest lights only when that run ends.
  _isFinish = true;
  _per = 1;
  MainCharacter::_this->_pasIn = true;
  Tween::KillAll(_point);
  Tween::LocalMoveX(_point, XOf(1), kFinishSeconds).OnComplete([this] {
    ActiveChest(kFinal);
    PlaceAtX(_point, kRestX);
  });
}

}  // namespace vellora
