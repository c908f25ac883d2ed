/*
 * Keeps the top strip in step with the run by comparing the numbers last shown with the save and
 * the runner, and rewriting a label only on a change. Init or Respawn resets the strip, StartGame
 * sets it running, and TopHudLateUpdate then does the work until OnGameOver stops it. The score
 * also drives a one-way chase of the record, from hidden to shown, blinking and beaten. Multiplier
 * pop-ups and flying loot run beside this on their own tweens and routines.
 */
#include "game/screens/hud/main_top_hud.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/markup.h"
#include "engine/core/tween.h"
#include "engine/io/device.h"
#include "engine/io/nrbf.h"
#include "engine/render/camera.h"
#include "engine/render/model_asset.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/daily/daily_quest.h"
#include "game/run/camera/camera_control.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/animation_2d_ui.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/game_services/achivement_config.h"
#include "game/services/game_services/google_service.h"
#include "game/services/game_services/ios_game_center.h"
#include "game/services/social/social_controller.h"
#include "game/services/social/user_info.h"

namespace vellora {
namespace {

// Both limits are shares of the record. With a record of 1000 the label appears at 500 and blinks
// from just above 800: 0.8f widened to double is slightly more than 0.8, so exactly 800 falls
// short.
constexpr double kShowFrom = 0.5;
constexpr double kBlinkFrom = 0.8f;
constexpr float kLabelFade = 0.5f;
constexpr float kBlinkLow = 0.2f;

constexpr float kPopupFade = 0.3f;
constexpr float kPopupStay = 1.0f;
const Colour kRaisedMultiplier = ColourFromBytes(0, 195, 0);

bool OnEventRoad() { return SegmentManager::_this->_isSpecialEvent; }

// Rewrites a label only when its number has changed.
void Follow(ui::Text& label, double& shown, double value) {
  // The exchange stores the new value before comparing, so the cached number and the label change
  // together.
  if (std::exchange(shown, value) != value) label.SetText(FormatN0(value));
}

}  // namespace

void MainTopHud::Bind(Binder& bind) {
  bind.Child("coinGroup", _groupCoin);
  bind.Child("starGroup", _groupStar);
  bind.Child("coins", _strCoin);
  bind.Child("stars", _strStar);
  bind.Child("score", _strScore);
  bind.Child("highScore", _strHighScore);
  bind.Child("shards", _strShard);
  bind.Child("distance", _strMeter_1);
  bind.Child("restingChest", _chestCollect);
  bind.Child("chestPicture", _chestIcon);
  bind.Child("chestGlow", _chestGlow);
  bind.Child("flyingChest", _chestFly);
  bind.Child("restingShard", _shardCollect);
  bind.Child("flyingShard", _shardFly);
  for (const auto& [name, popup] : {std::pair{"coinMultiplier", &_baseCoin}, std::pair{"scoreMultiplier", &_baseScore},
                                    std::pair{"starMultiplier", &_baseStar}}) {
    bind.Child(name, popup->text);
  }
  bind.RequiredField("stillChest", _chestSp);
  bind.RequiredField("scoreColour", colorStarScore);
  bind.RequiredField("highScoreColour", colorStarHighScore);
  bind.RequiredField("highScoreNearColour", colorHighScore80);
  bind.RequiredField("scoreBeatingColour", colorScoreNow);
  bind.RequiredField("highScoreBeatenColour", colorHighScoreNow);
}

void MainTopHud::OnCreated() { Instance = this; }

void MainTopHud::Init() {
  Respawn();
  _isEfffectHighScore = false;
  // TopHudLateUpdate does nothing until this is set, so it comes after the labels and colours have
  // been reset.
  _isInited = true;
}

void MainTopHud::SynNewValue() {
  UpdateCoin();
  oldScore = 0;
  _strScore->SetText("0");
  _strHighScore->SetText(FormatN0(SaveGame::Data().highScore));
}

void MainTopHud::Respawn() {
  SynNewValue();
  state = State::Reset;
  stateHighScore = StateHighScore::HS_OFF;
  isNewHighScore = false;
  RestoreColours();
  StopBlinking();
  _strMeter_1->SetActive(false);
  HideMultipliers();
  HideLoot();
}

void MainTopHud::StartGame() {
  // During the tutorial the state stays as Respawn left it, so TopHudLateUpdate returns early and
  // the labels don't follow the run.
  if (SaveGame::Data().IsTutorialComplete()) state = State::Running;
  HideMultipliers();
  // An event run has no score chase, so both score labels are hidden and the rest of the setup is
  // skipped.
  if (OnEventRoad()) return ShowScores(false);
  _strMeter_1->SetText("0ft");
  _strScore->SetActive(true);
  UpdateCoin();
  stateHighScore = StateHighScore::HS_OFF;
  // The record stays out of sight until ChaseHighScore finds the score at half of it.
  PlayOffHighScore();
}

void MainTopHud::UpdateCoin() {
  UpdateAddCoin(SaveGame::Data().currentCoin);
  UpdateAddStart(SaveGame::Data()._star);
}

// The value is cached as well as shown, so the next Follow rewrites the label only if the save
// holds something else.
void MainTopHud::UpdateAddCoin(double coin) { _strCoin->SetText(FormatN0(oldCoin = coin)); }

void MainTopHud::UpdateAddStart(double star) { _strStar->SetText(FormatN0(oldStar = star)); }

void MainTopHud::TopHudLateUpdate() {
  if (!_isInited || state != State::Running) return;
  Follow(*_strCoin, oldCoin, SaveGame::Data().currentCoin);
  Follow(*_strStar, oldStar, SaveGame::Data()._star);
  if (OnEventRoad()) return;
  Follow(*_strScore, oldScore, MainCharacter::_this->_currentScore);
  // Follow has just stored the current score in oldScore, so this passes the fresh value.
  ChaseHighScore(oldScore);
}

// Takes at most one step per call and never goes back. If the score jumps from 400 to 1200 against
// a record of 1000, three calls in a row show the label, make it blink and mark the record as
// beaten. Only StartGame and Respawn set the chase back to HS_OFF.
void MainTopHud::ChaseHighScore(double score) {
  const double record = SaveGame::Data().highScore;
  // With no record yet this is infinite, or not a number while the score is 0 too; both compare as they should.
  const double ratio = score / record;
  if (stateHighScore == StateHighScore::HS_OFF && ratio >= kShowFrom) {
    stateHighScore = StateHighScore::HS_SHOW;
    PlayOnHighScore();
  } else if (stateHighScore == StateHighScore::HS_SHOW && ratio >= kBlinkFrom) {
    stateHighScore = StateHighScore::HS_80_PER;
    PlayBlinkingHighScore();
    _strHighScore->SetTint(colorHighScore80);
  } else if (stateHighScore == StateHighScore::HS_80_PER && score > record) {
    stateHighScore = StateHighScore::HS_NOW;
    // Equalling the record is not enough to get here. A first ever score passes through the same
    // steps, but without the banner, as there was no record to beat.
    if (record > 0) EffectInstantGame::Instance->AddNewHighScore("New Highscore!");
    StopBlinking();
    _strScore->SetTint(colorScoreNow);
    _strHighScore->SetTint(colorHighScoreNow);
  }
}

void MainTopHud::PlayOnHighScore() {
  // Stops the fade-out that StartGame began, which could otherwise still be running and work
  // against this fade-in.
  Tween::KillAll(_strHighScore);
  _strHighScore->SetText(FormatN0(SaveGame::Data().highScore));
  _strHighScore->SetActive(true);
  FadeTo(_strHighScore, 1, kLabelFade);
}

void MainTopHud::PlayOffHighScore() { FadeOut(_strHighScore, kLabelFade); }

void MainTopHud::PlayBlinkingHighScore() {
  Tween::KillAll(_strHighScore);
  SetAlpha(_strHighScore, kBlinkLow);
  FadeTo(_strHighScore, 1, kLabelFade).Loops(Tween::kForever, LoopKind::Yoyo);
}

void MainTopHud::StopBlinking() {
  Tween::KillAll(_strHighScore);
  // The endless yoyo can be stopped at any alpha from 0.2 to 1, so the label is set back to fully
  // opaque.
  SetAlpha(_strHighScore, 1);
}

void MainTopHud::RestoreColours() {
  _strScore->SetTint(colorStarScore);
  _strHighScore->SetTint(colorStarHighScore);
}

void MainTopHud::ShowScores(bool show) {
  // Shown again after a treasure hunt, whose score the texts did not follow, they give that run's score and the record.
  if (show) {
    _strScore->SetText(FormatN0(oldScore = MainCharacter::_this->_currentScore));
    _strHighScore->SetText(FormatN0(SaveGame::Data().highScore));
  }
  _strScore->SetActive(show);
  _strHighScore->SetActive(show);
}

Routine MainTopHud::PlayParticaleHighScore() { co_await Seconds(timeDelayHighScore); }

void MainTopHud::ShowMullCoin(float mull, bool more) { ShowMultiplier(_baseCoin, mull, more); }

void MainTopHud::ShowMullStar(float mull, bool more) { ShowMultiplier(_baseStar, mull, more); }

void MainTopHud::ShowMullScore(float mull, bool more) {
  if (!OnEventRoad()) ShowMultiplier(_baseScore, mull, more);
}

void MainTopHud::ShowMultiplier(MultiplierPopup& popup, float mull, bool more) {
  // A weaker multiplier can't replace a stronger one on display: while x 3 is shown, 2 is ignored,
  // and 3 or more restarts the timing. A closed pop-up has shown at 0, so it accepts any positive
  // value.
  if (mull < popup.shown) return;
  popup.shown = mull;
  popup.text->SetText(fmt::format("x {:g}", mull));
  popup.text->SetTint(more ? kRaisedMultiplier : kWhite);
  popup.text->SetActive(true);
  // The runner asks again and again while a multiplier holds, so a fade-in goes on from where it is.
  Tween::KillAll(popup.text);
  FadeTo(popup.text, 1, kPopupFade);
  // The fade-out waits 0.3 + 1.0 = 1.3 s, so an undisturbed pop-up closes after 1.6 s. The
  // callback holds a reference to the pop-up, which works because the pop-ups are members of this
  // component and not temporaries.
  FadeTo(popup.text, 0, kPopupFade).Delay(kPopupFade + kPopupStay).OnComplete([&popup] {
    popup.text->SetActive(false);
    popup.shown = 0;
  });
}

void MainTopHud::HideMultipliers() {
  for (const MultiplierPopup* popup : {&_baseCoin, &_baseScore, &_baseStar}) popup->text->SetActive(false);
}

void MainTopHud::HideLoot() {
  for (const Ref<Object>& icon : {_chestCollect, _chestGlow, _shardCollect}) icon->SetActive(false);
}

void MainTopHud::StartCollectChest(Vec3 positionStart) {
  // The flying icon doubles as the busy flag. A chest collected while another is in the air gets
  // no flight of its own.
  if (!_chestFly->IsActiveSelf()) Start(FlyChestIn(positionStart));
}

void MainTopHud::StartCollectShard(Vec3 positionStart) {
  if (!_shardFly->IsActiveSelf()) Start(FlyShardIn(positionStart));
}

Routine MainTopHud::FlyChestIn(Vec3 from) {
  Animation2DUI& frames = _chestIcon->Owner().Require<Animation2DUI>();
  // The frame animation is paused so that the still picture set next stays during the flight. It
  // resumes only after FlyIn has finished, landing bounce included.
  frames.Pause();
  _chestIcon->SetSprite(_chestSp);
  co_await FlyIn(_chestFly, _chestCollect, from, 1.5f, _chestGlow);
  frames.Resume();
  frames.Play(false, true, true);
}

Routine MainTopHud::FlyShardIn(Vec3 from) {
  // For the first shard the count stays blank until the icon lands. For later ones the old count
  // stays up during the flight and is replaced afterwards.
  if (!_shardCollect->IsActiveSelf()) _strShard->SetText("");
  co_await FlyIn(_shardFly, _shardCollect, from, 1.0f, nullptr);
  _strShard->SetText(FormatN0(MainCharacter::_this->_currentShard));
}

Routine MainTopHud::FlyIn(Ref<Object> flying, Ref<Object> resting, Vec3 from, float popScale, Ref<Object> glow) {
  constexpr float kPop = 0.5f, kPopHold = 0.15f, kPopRise = 50, kFlight = 0.7f, kBounce = 0.2f;
  ui::Rect& rect = flying->Require<ui::Rect>();
  flying->SetActive(true);
  flying->SetLocalScale(0.75f);
  // The road position is projected once, at the start, so camera movement during the flight
  // doesn't shift the icon's path.
  rect.SetScreenPosition(Vec2(CameraControl::_this->_camera->WorldToScreen(from)));
  Tween::Scale(flying, popScale, kPop).Ease(Ease::OutBack);
  Tween::LocalMoveY(flying, rect.Position().y + kPopRise, kPop).Ease(Ease::OutQuart);
  co_await Seconds(kPopHold);

  // The target's screen position is converted into the flying icon's own coordinates, since
  // LocalMove works in those. The flight starts 0.15 s after the pop and lasts 0.7 s, so the icon
  // is in use for about 0.85 s.
  Tween::LocalMove(flying, rect.PositionAt(resting->Require<ui::Rect>().ScreenPosition()), kFlight).Ease(Ease::InQuart);
  Tween::Scale(flying, 0.5f, kFlight).Ease(Ease::InOutQuart);
  co_await Seconds(kFlight);

  // Hiding the flying icon ends the busy state that StartCollectChest and StartCollectShard test,
  // so another flight may start while the resting icon still bounces.
  flying->SetActive(false);
  resting->SetActive(true);
  if (glow) glow->SetActive(true);
  CharacterSoundPlay::_this->PlaySoundCoinPickup();
  co_await Tween::Scale(resting, 1.25f, kBounce);
  co_await Tween::Scale(resting, 1.0f, kBounce);
}

void MainTopHud::UpdateDailyQuest(double distance) {
  DailyQuest& quest = *HudController::Instance->_dailyQuest;
  if (!quest.doingDailyQuest || SaveGame::Data().dailyQuest.QuestState != SaveGame::enumQuestState::Doing) return;
  // The first argument is the distance still to go, held at 0 once the mark is passed: with a mark
  // of 500, a distance of 320 gives 180 and 600 gives 0.
  quest.UpdateDistance(std::max(quest.currentMaxDistance - distance, 0.0), distance);
}

void MainTopHud::SaveProcessingGame() {
  auto& save = SaveGame::Data();
  const MainCharacter& runner = *MainCharacter::_this;
  // A record set before a revive stays this run's record, even if nothing was scored after it.
  isNewHighScore = isNewHighScore || runner._currentScore > save.highScore;
  // This must follow the comparison above. Once the save holds the new score, the runner's score
  // is no longer greater and the record would go unnoticed.
  save.highScore = std::max(save.highScore, runner._currentScore);
  save.bestDistance = std::max(save.bestDistance, runner._currentDistance);
  UserInfo& me = SocialController::Instance->_myInfo;
  // Takes the record just updated, not this run's score, so a weaker run doesn't lower the
  // player's entry in the friend list.
  me._Score = save.highScore;
  LocalFriendList::Instance->UpdateMyScore(me);
}

// The scores reported here come from the save, so SaveProcessingGame has to run first for this
// run's record to be included.
void MainTopHud::OnGameOver() {
  HideLoot();
  state = State::GameOver;
  const auto& save = SaveGame::Data();
  const std::int64_t highScore = WholeN0(save.highScore);
  // The instance may be null, in which case these three reports are skipped and the rest still
  // runs.
  if (IOSGameCenter* gameCenter = IOSGameCenter::_this) {
    gameCenter->ReportScore(highScore, "QX_01");
    gameCenter->ReportScore(WholeN0(save.bestDistance), "QX_02");
    // The group is reported counting from one, so group 0 goes out as 1.
    gameCenter->ReportScore(save.currentQuestGroup + 1, "QX_03");
  }
  GoogleService::_this->ReportScore(highScore, GoogleService::HighScoreLeaderboard());
  AchivementConfig::_this->ReportAchivement();
  Firebase_Analytics::Analytics_Coin_Tracking(MainCharacter::_this->_currentCoin);
  HudManager::_this->CloseDarkScreen();
  // What the run built and let go of, and the content that it did not need, goes back to the system while the
  // results are shown.
  Markup::ForgetUnused();
  ModelAsset::LetGoOfUnsentMeshes();
  Device::ReturnFreeMemory();
}

}  // namespace vellora
