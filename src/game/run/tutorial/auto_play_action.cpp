/*
 * Records the runner's pose and first input at each physics step, and plays such a list back by
 * setting the poses and calling the runner's own input methods. OnStep drives both, and State
 * decides which of them a step does. EndRecord writes a finished recording to a file, while
 * StartPlayRecord also starts the captions, which run on their own clock beside the replay.
 * Whichever of the two ends first moves State to Finished.
 */
#include "game/run/tutorial/auto_play_action.h"

#include "engine/core/binder.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/io/files.h"
#include "engine/io/nrbf_record.h"
#include "engine/physics/body.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/screens/common/fades.h"

namespace vellora {

// The plus sign is how .NET names a nested type. These specializations must stand before the first
// use of the names, since a template cannot be specialized after it has been instantiated.
template <>
constexpr std::string_view nrbf::kClassName<AutoPlayAction::AutoPlayPositionStore> =
    "AutoPlayAction+AutoPlayPositionStore";
template <>
constexpr std::string_view nrbf::kClassName<AutoPlayAction::Vector3Store> = "AutoPlayAction+Vector3Store";
template <>
constexpr std::string_view nrbf::kClassName<AutoPlayAction::enumAutoPlayAction> = "AutoPlayAction+enumAutoPlayAction";

namespace {

constexpr const char* kRecordFile = "Assets/GamePlay/Resources/Design/recordPlay.txt";
constexpr float kFadeTime = 0.5f;

// Seconds from a caption's appearance to its fading, and from there to the next.
struct CaptionTiming {
  float shown;
  float gap;
};
// The waits add up to 29.25 seconds before the logo. A caption fades out during its gap, so a gap
// shorter than kFadeTime would let the next one appear over it.
constexpr CaptionTiming kCaptions[] = {{2, 0.5f}, {4.5f, 0.5f}, {3.5f, 1.25f}, {3, 2.5f},
                                       {4, 0.5f}, {2, 0.5f},    {2.5f, 2.5f}};

// The intro opens in slow motion, and its first caption fades in over a quarter of a second of game time. The fades
// run in real time.
constexpr float kOpeningTimeScale = 0.5f;
// 0.25 seconds of game time at half speed last 0.5 seconds of real time.
constexpr float kFirstFadeIn = 0.25f / kOpeningTimeScale;
constexpr float kLogoRise = 100;
constexpr float kLogoRiseTime = 2;
constexpr float kLogoTime = 4;

}  // namespace

void AutoPlayAction::Bind(Binder& bind) {
  using enum enumDesignMode;
  bind.Field("IndexModelIntro", IndexModelIntro);
  bind.Choice("DesignMode", DesignMode,
              {{"normal", ModeNormal}, {"record", ModeRecord}, {"forcePlayRecord", ModeForcePlayRecord}});
  bind.Children("captions", ListIntroText);
  // PlayCaptions takes the first seven children as captions and the last as the logo, so their
  // order in the scene matters.
  if (ListIntroText.size() != std::size(kCaptions) + 1) bind.Fail("the intro takes seven captions and a logo");
}

void AutoPlayAction::OnCreated() { _this = this; }

void AutoPlayAction::Init() {
  ListAutoPlayPosition.clear();
  State = Mode::Idle;
}

void AutoPlayAction::OnStep() {
  if (IsPlayingRecord()) UpdatePlayRecordPosition();
  if (State == Mode::Recording)
    AddPosition(MainCharacter::_this->Owner().Position(), MainCharacter::_this->Owner().Euler());
}

void AutoPlayAction::AddPosition(Vec3 position, Vec3 euler) {
  if (State == Mode::Recording)
    ListAutoPlayPosition.push_back({{position.x, position.y, position.z}, {euler.x, euler.y, euler.z}});
}

// A step holds one action, the first.
void AutoPlayAction::AddAction(enumAutoPlayAction action) {
  // An input belongs to the pose recorded last, so one that comes before the first pose is
  // dropped.
  if (State != Mode::Recording || ListAutoPlayPosition.empty()) return;
  enumAutoPlayAction& recorded = ListAutoPlayPosition.back().Action;
  // If a jump and a left touch fall in the same step, the jump is kept and the touch is not
  // recorded.
  if (recorded == enumAutoPlayAction::none) recorded = action;
}

void AutoPlayAction::EndRecord() {
  // Ending a replay writes nothing: the state is now Stopped, and the next line returns.
  if (State == Mode::Replaying) State = Mode::Stopped;
  if (State != Mode::Recording) return;
  // Set before the write, so that recording has ended even when the file cannot be written.
  State = Mode::Idle;
  try {
    Files::Write(Files::Persistent(kRecordFile), nrbf::Encode(ListAutoPlayPosition));
  } catch (const FileError& error) {
    Log::Error("The record of the run is lost: {}", error.what());
  }
}

void AutoPlayAction::StartPlayRecord() {
  State = Mode::Replaying;
  currentIndex = 0;
  // The record sets each position itself; gravity would pull the runner away from it between
  // steps.
  MainCharacter::_this->_rigidbody->usesGravity = false;
  Start(PlayCaptions());
}

void AutoPlayAction::UpdatePlayRecordPosition() {
  // The second check runs in the same step as the last pose, so the replay finishes without an
  // extra step. An empty list finishes on the first step.
  if (currentIndex < std::ssize(ListAutoPlayPosition)) Replay(ListAutoPlayPosition[currentIndex++]);
  if (currentIndex >= std::ssize(ListAutoPlayPosition)) State = Mode::Finished;
}

void AutoPlayAction::Replay(const AutoPlayPositionStore& step) {
  MainCharacter& runner = *MainCharacter::_this;
  // The pose is set before the input is sent, so the action starts from where it was recorded.
  runner.Owner().SetPosition(step.Position.GetVector3());
  runner.Owner().SetEuler(step.Eul.GetVector3());
  // In the order of enumAutoPlayAction, after `none`.
  constexpr std::array kInputs = {
      &MainCharacter::Jump,         &MainCharacter::JumpEnd,         &MainCharacter::TouchLeftBegin,
      &MainCharacter::TouchLeftEnd, &MainCharacter::TouchRightBegin, &MainCharacter::TouchRightEnd};
  // `none` is 0 and has no entry, hence the minus one: jump, 1, takes index 0 and rightEnd, 6,
  // takes index 5.
  if (step.Action != enumAutoPlayAction::none) (runner.*kInputs.at(static_cast<int>(step.Action) - 1))();
}

Routine AutoPlayAction::PlayCaptions() {
  Time::SetScale(kOpeningTimeScale);
  for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
    FadeIn(*ListIntroText[i], i == 0 ? kFirstFadeIn : kFadeTime);
    co_await Seconds(kCaptions[i].shown);
    if (i == 0) Time::SetScale(1);
    FadeOut(*ListIntroText[i], kFadeTime);
    co_await Seconds(kCaptions[i].gap);
  }

  const Ref<Object> logo = ListIntroText.back();
  CharacterSoundPlay::_this->PlaySoundFlyingLogo();
  FadeIn(*logo, kLogoRiseTime);
  // The logo starts 100 units below its place and rises to it while it fades in.
  logo->SetLocalY(-kLogoRise);
  Tween::LocalMoveY(logo, 0, kLogoRiseTime).Ease(Ease::InOutQuad);
  // Two seconds of rising and four at rest.
  co_await Seconds(kLogoRiseTime + kLogoTime);

  SoundBackGroundManager::_this->StopBackGroundMusic();
  CameraControl::_this->EndIntroMode();
  FadeOut(*logo, kFadeTime);
  co_await Seconds(1);
  // The record may have run out or been ended before this point; then its state is left as it is.
  if (IsPlayingRecord()) State = Mode::Finished;
}

}  // namespace vellora
