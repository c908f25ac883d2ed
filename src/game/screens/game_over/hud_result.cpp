/*
 * Shows the outcome of a run and leads on to a restart or the menu. StartResult copies the figures
 * and starts PlayResult, which reveals score, loot and buttons one after another on timed waits.
 * New players are sent on without buttons, others get a countdown that leaves for the menu by
 * itself. Every exit meets in CloseResult, which lets only the first one through. Shards are drawn
 * and paid out in the same step, also for game overs that skip this screen.
 */
#include "game/screens/game_over/hud_result.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/input/touch_control.h"
#include "game/run/pickups/shard_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/common/spawning.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/shops/characters/shard_loot_interface.h"

namespace vellora {
namespace {

// The unit for most waits and fades here; changing it stretches the whole show while keeping its
// proportions.
constexpr float kBeat = 0.75f;
constexpr float kCaptionDrop = 100;
constexpr float kRoomBetweenLaurels = 100;  // on each side of the middle
constexpr float kCoinCount = 0.1f;
constexpr float kCloseFade = 0.5f;
constexpr int kRunsWithoutWait = 5;

// Animates a share from 0 to 1 instead of the number itself, because a float cannot hold every
// large total. The product is a double, so the last step gives the exact total; a total of 200 at
// share 0.25 shows 50.
void CountUp(Ref<ui::Text> label, double total, float seconds) {
  label->SetText("0");
  Tween::Value(label, 0, 1, seconds, [label, total](float share) {
    label->SetText(FormatN0(total * share));
  }).Ease(Ease::Linear);
}

}  // namespace

void HudResult::Bind(Binder& bind) {
  bind.Child("top", _rectTop);
  bind.Child("ribbon", _yourScore);
  bind.Child("caption", _caption);
  bind.Child("finalScore", _score);
  bind.Child("leftLaurel", _left);
  bind.Child("rightLaurel", _right);
  bind.Child("confetti", _confetti);
  bind.Child("coinArea", _rectCoin);
  bind.Child("runCoins", _strCoin);
  bind.Child("shardArea", _rectShard);
  bind.Child("buttons", _canvasButton);
  bind.Child("restart", _btRestart);
  bind.Child("restartRing", _colStart);
  bind.Child("continue", _btContinue);
  bind.Field("timeToRestart", timeToRestart);
  bind.RequiredField("shardLoot", _shardLootInterface);
  for (const auto& [name, look] : {std::pair{"Usual", &_usual}, std::pair{"HighScore", &_highScore}}) {
    // Copies the pointer into the callback, as the pair it comes from lives only as long as the
    // loop. The looks themselves are members and stay.
    bind.Rows(name, [look = look](MarkupReader& row) {
      row.RequiredField("caption", look->caption);
      row.RequiredField("ribbon", look->ribbon);
      row.RequiredField("font", look->font);
      row.RequiredField("colour", look->colour);
    });
  }
  bind.Action("OnButtonRestart", &HudResult::OnButtonRestart);
  bind.Action("OnButtonReturnMenu", &HudResult::OnButtonReturnMenu);
}

// Each call draws at random and credits the runner at once, so it must be called once per run. The
// credited shares are returned for display, since a second draw would show other ones. No loot
// gives an empty list.
std::vector<ShardManager::ShardLoot> HudResult::CreditShardLoot() {
  MainCharacter& runner = *MainCharacter::_this;
  const auto loot = ShardManager::instance->randomShardLoot(runner._currentShard);
  if (!loot) return {};
  for (const ShardManager::ShardLoot& share : *loot) runner.AddShard(share.charIndex, share.num);
  return *loot;
}

void HudResult::StartResult() {
  HudController::Instance->SetOffBoost();
  TouchControl::_this->SetTouchControlCanTouch(true);
  _scoreRune = MainCharacter::_this->_currentScore;
  _coinLoot = MainCharacter::_this->_currentCoin;
  // The final text is set before the animation because SpreadLaurels measures its width; the count
  // sets the label to 0 only after that.
  _score->SetText(FormatN0(_scoreRune));
  Dress(MainTopHud::Instance->isNewHighScore ? _highScore : _usual);
  FadeIn(*this, kBeat / 3);
  Start(PlayResult());
}

void HudResult::Dress(const Look& look) {
  _caption->SetText(look.caption);
  _yourScore->SetSprite(look.ribbon);
  _score->SetFont(look.font);
  _score->SetTint(look.colour);
  // Compares addresses, so Dress must be given the member itself; a copy of _usual would leave the
  // laurels coloured.
  for (const Ref<ui::Image>& laurel : {_left, _right}) laurel->SetGrey(&look == &_usual);
}

Routine HudResult::PlayResult() {
  // An event run shows neither score nor loot and offers no restart, which leaves only the
  // continue button.
  if (SegmentManager::_this->_isSpecialEvent) {
    _rectTop->SetActive(false);
    _btRestart->SetActive(false);
    PlaceAt(_canvasButton, 0, -20);
  } else {
    co_await ShowScore();
    ShowLoot();
    co_await Seconds(kBeat);
  }
  // A new player is taken back to the menu, where something new awaits after each of the first runs; buttons that
  // would go before they could be pressed are not shown.
  if (LeavesByItself()) {
    co_await Seconds(kBeat);
    CloseResult(false);
    co_return;
  }
  FadeIn(_canvasButton, kBeat);
  co_await Seconds(kBeat);
  OfferExits();
}

// With a count of 5 the screen still leaves by itself, with 6 it shows its buttons. A newly
// unlocked mode always brings the buttons. SetEndGame raises the count.
bool HudResult::LeavesByItself() {
  const auto& save = SaveGame::Data();
  return save._countPlay <= kRunsWithoutWait && !save._isNewUnlockMode;
}

// The parts overlap: the laurels start at 0.19 seconds, the count at 0.44, and it ends near 1.38.
// The confetti waits until about 1.56, so a high score is celebrated after its number is complete.
Routine HudResult::ShowScore() {
  const float captionY = _yourScore->Owner().LocalPosition().y;
  PlaceAtY(_yourScore, captionY + kCaptionDrop);
  Tween::LocalMoveY(_yourScore, captionY, kBeat).Ease(Ease::OutQuart);
  FadeTo(_yourScore, 1, kBeat).Ease(Ease::OutQuart);
  co_await Seconds(kBeat / 4);

  SpreadLaurels();
  co_await Seconds(kBeat / 3);

  CharacterSoundPlay::_this->PlaySoundScoreCouting();
  FadeTo(_score, 1, kBeat / 3);
  CountUp(_score, _scoreRune, kBeat * 1.25f);
  co_await Seconds(kBeat * 1.5f);
  _confetti->SetActive(MainTopHud::Instance->isNewHighScore);
}

// Makes room for wide scores. A width of 260 exceeds the room by 30 on each side, so laurels
// resting at -150 and 150 end at -180 and 180; a width of 180 moves nothing. copysign pushes each
// one away from the middle.
void HudResult::SpreadLaurels() {
  const float excess = std::max(_score->PreferredWidth() / 2 - kRoomBetweenLaurels, 0.0f);
  for (const Ref<ui::Image>& laurel : {_left, _right}) {
    const float restX = laurel->Owner().LocalPosition().x;
    PlaceAtX(laurel, 0);
    Tween::LocalMoveX(laurel, restX + std::copysign(excess, restX), kBeat).Ease(Ease::OutQuart);
    FadeTo(laurel, 1, kBeat);
  }
}

// Pays the shards out as well as showing them, so it must not be repeated.
void HudResult::ShowLoot() {
  FadeTo(_rectCoin, 1, kBeat / 2);
  CountUp(_strCoin, _coinLoot, kCoinCount);
  for (const ShardManager::ShardLoot& share : CreditShardLoot()) {
    Templates::Spawn<ShardLootInterface>(_shardLootInterface, _rectShard).LoadShard(share.charIndex, share.num);
  }
  FadeTo(_rectShard, 1, kBeat / 2);
}

// The emptying ring is the countdown: after timeToRestart seconds it closes the screen towards the
// menu, not into a restart. The handle is kept so that a pressed button can stop it.
void HudResult::OfferExits() {
  FadeIn(_btContinue, kBeat / 3);
  SetTakesTouches(_canvasButton, true);
  _autoContinue =
      Tween::Fill(_colStart, 0, timeToRestart).Ease(Ease::Linear).OnComplete([this] { CloseResult(false); });
}

// A button and the countdown may both ask to close; the first call wins and stops the timer.
void HudResult::CloseResult(bool isRestart) {
  if (std::exchange(_isPlayEffect, true)) return;
  _autoContinue.Kill();
  // The callback captures only the flag, not this, because Discard gives up the screen before the
  // next step is started.
  FadeOut(*this, kCloseFade, [isRestart] {
    HudController& hud = *HudController::Instance;
    Discard(hud._hudResult);
    isRestart ? hud.AskForBoosts(false, true) : HudManager::_this->OnButtonTapToMainMenu();
  });
}

// Plays on frames 0, 5, 10 and 15, then waits five more frames before it ends.
Routine HudResult::PlaySound() {
  constexpr int kTicks = 4, kFramesApart = 5;
  for (int tick = 0; tick < kTicks; ++tick) {
    CharacterSoundPlay::_this->PlaySoundScore();
    co_await Frames(kFramesApart);
  }
}

}  // namespace vellora
