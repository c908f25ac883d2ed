// What goes with the runner: its models, the swap on the stage, the music and the recorder.
#include <filesystem>

#include "engine/audio/sound_source.h"
#include "engine/io/files.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/animator.h"
#include "game/foundation/design/game_design.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/anim_character_config.h"
#include "game/run/character/character_model.h"
#include "game/run/character/effect_teleport.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/pet/pet_model.h"
#include "game/run/runner/runner_test.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/auto_play_action.h"

namespace vellora::test {
namespace {

using Companions = RunnerTest;

TEST_F(Companions, EveryCharacterHasItsJumpsAndARagdoll) {
  BootWith();
  const std::vector<AnimCharacter>& jumps = AnimCharacterConfig::Instance->_listAnimChar;
  // The jump table is looked up by character number, so it needs as many entries as the design
  // sheet has characters.
  ASSERT_EQ(std::ssize(jumps), Design()._FileVellora_Character._SheetCharacter.totalData);
  for (int character = 0; character < std::ssize(jumps); ++character) {
    SCOPED_TRACE(character);
    CharacterModel& model = *Runner().GetCharacterModel(character, 0);
    for (const AnimConfig& jump : jumps[character]._listLongJump) EXPECT_TRUE(model._animator->Has(jump._animBegin));
    // A short jump needs a landing clip as well as a takeoff, while a long jump is checked for its
    // takeoff alone.
    for (const AnimConfig& jump : jumps[character]._listShortJump) {
      EXPECT_TRUE(model._animator->Has(jump._animBegin) && model._animator->Has(jump._animEnd));
    }
    EXPECT_NO_THROW(model._ragdoll->Loosen(Vec3(0)));
    // The model was made for this check, and without this the models of all characters would pile
    // up in the scene.
    model.Owner().Destroy();
  }
  EXPECT_EQ(Runner().GetCharacterModel(1, 9)->Owner().Name(), MainCharacter::GetNameModel(0, 0)) << "a missing skin";
}

TEST_F(Companions, ASwappedCharacterStartsItsRunLikeAnyOther) {
  BootWith();
  EffectTeleport::_this->StartEffect(3);
  player->Wait(1.5);
  // The second swap is asked for 1.5 seconds after the first. Whatever the first one left behind,
  // the model and the jump table must both end up as character 14.
  EffectTeleport::_this->StartEffect(14);
  Await([] { return !EffectTeleport::_this->IsEffectDoing(); });
  EXPECT_EQ(Runner()._currentCharacterModel->Owner().Name(), MainCharacter::GetNameModel(14, 0));
  EXPECT_TRUE(CameraControl::_this->RockMonkey->IsActive());
  EXPECT_EQ(AnimCharacterConfig::Instance->Character(), 14) << "it jumps as itself";

  Play("tap @start");
  Await([] { return Runner()._varStartEffect.StartState == MainCharacter::varStartEffect::kRamp; });
  EXPECT_GT(Position().z, 8) << "the start animation carries the runner";
}

TEST_F(Companions, EachJumpIsDrawnByItsWeightAndAPlainOneStandsInForNone) {
  BootWith();
  AnimCharacterConfig& jumps = *AnimCharacterConfig::Instance;
  const int character = jumps.Character();
  jumps._listAnimChar.at(character)._listShortJump = {{"HopA", "LandA", 30}, {"HopB", "LandB", 70}};
  jumps._listAnimChar.at(character)._listLongJump.clear();
  int first = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    const int drawn = jumps.AnimShortJump();
    first += drawn == 0;
    // AnimShortJump remembers what it drew and JumpShortEnd reads it back, so the landing belongs
    // to the jump that was drawn. The draw has to come first.
    ASSERT_EQ(jumps.JumpShortEnd(), drawn == 0 ? "LandA" : "LandB");
  }
  // A weight of 30 in 100 gives 600 of 2000 draws. The standard deviation is about 20, so a margin
  // of 80 leaves chance failures very rare.
  EXPECT_NEAR(first, 600, 80);

  // With an empty list the draw gives -1, and the names asked for afterwards fall back to the
  // plain clips instead of indexing the list.
  EXPECT_EQ(jumps.AnimLongJump(), -1);
  EXPECT_EQ(jumps.JumpBegin(), "JumpBegin");
  jumps._listAnimChar.at(character)._listShortJump.clear();
  jumps.AnimShortJump();
  EXPECT_EQ(jumps.JumpShortBegin(), "JumpShortBegin");
  EXPECT_EQ(jumps.JumpShortEnd(), "JumpShortEnd");
}

TEST_F(Companions, TheCamerasSpareMovesHandTheViewBack) {
  StartOnPlain();
  CameraControl& camera = *CameraControl::_this;
  const auto lag = [&] { return Position().z - camera.Owner().Position().z; };
  const float followLag = lag();

  camera.SetHitObstacle();
  player->Wait(0.25);
  // For a quarter of a second the camera stands still while the runner covers about 5 units at
  // speed 20. By 0.4 seconds the lag has to be back to what it was.
  EXPECT_GT(lag(), followLag + 3);
  player->Wait(0.15);
  EXPECT_NEAR(lag(), followLag, 0.05);

  camera.SetStartHead();
  EXPECT_EQ(Runner()._currentSpeedMove, 0);
  player->Wait(0.1);
  EXPECT_EQ(camera.GetCameraState(), CameraControl::cameraStateNormal);
  EXPECT_EQ(Runner()._currentSpeedMove, 20);

  const Vec3 before = camera.Owner().Forward();
  camera.SmoothLook(camera.Owner().Position() + kRight, 60);
  // The target lies far off to the right, so a turn of about 1 is the limited step of a single
  // call at rate 60 and not the arrival at the target.
  EXPECT_NEAR(Angle(before, camera.Owner().Forward()), 1, 0.1);

  camera.StartEffectDieEvent();
  EXPECT_EQ(camera.GetCameraState(), CameraControl::cameraStateBegin);
  EXPECT_EQ(Position(), Vec3(0));
}

TEST_F(Companions, TracksRotateAndFadeAndEachSwitchSilencesItsPart) {
  StartOnPlain();
  SoundBackGroundManager& music = *SoundBackGroundManager::_this;
  const SoundSource& source = music.Owner().Require<SoundSource>();
  // The loop expects the tracks in the order 2, 3, 4 and then 2 again, so the rotation wraps round
  // to 2 and not to the start of the list.
  for (const int track : {2, 3, 4, 2}) {
    // The fade needs this time: the volume is compared exactly and would still be on its way if it
    // were read sooner.
    player->Wait(2.1);
    EXPECT_EQ(source.Clip(), music.listBackgroundMusic.at(track));
    EXPECT_EQ(source.Volume(), 0.5f);
    music.SetBackgroundMusicGamePlay();
  }

  player->State();
  player->Wait(3);
  EXPECT_NEAR(std::ranges::count(player->Sounds(), Runner()._currentCharacterModel->FootStepAudio->Name()), 10, 1);

  music.SetMusicStatus(false);
  music.SetBackgroundMusicMainMenu();
  CharacterSoundPlay::_this->SetSoundStatus(false);
  player->Wait(3);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(CharacterSoundPlay::_this->FootStepLeft->IsMuted());
  // The menu track was asked for while the music was off. Switching it on must start the music
  // without another request.
  music.SetMusicStatus(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Companions, OverlappingLongLandingsGiveTheShortLandingItsOwnVolumeBack) {
  BootWith();
  CharacterSoundPlay& sounds = *CharacterSoundPlay::_this;
  const float authored = sounds.ShortJumpLand->Volume();
  // The long landing raises this volume to 1. If the authored volume were 1 as well, the last
  // check would pass even when nothing was restored.
  ASSERT_NE(authored, 1);
  sounds.PlaySoundLongJumpLand();
  player->Wait(0.1);
  // This one starts while the volume is still raised. If it kept the current 1 as the value to
  // restore, the authored volume would be lost.
  sounds.PlaySoundLongJumpLand();
  EXPECT_EQ(sounds.ShortJumpLand->Volume(), 1);
  player->Wait(sounds.LongJumpLand->Length() + 0.5);
  EXPECT_EQ(sounds.ShortJumpLand->Volume(), authored);
}

TEST_F(Companions, AnotherStartOfThePetsHoverReplacesItSoThatTheEndStopsIt) {
  BootWith(R"({"indexPetChossing": 0, "_listPet": [{"_state": 2}]})");
  BirdFollow& pet = *Runner()._birdModel;
  ASSERT_TRUE(pet.IsActive());
  for (int start = 0; start < 3; ++start) {
    // Each start has to replace the hover before it. If earlier ones ran on, the end of the game
    // would stop the latest alone and the bird would keep moving during the 12 seconds below.
    pet.StarFollow(true);
    player->Wait(1);
  }
  pet.SetCharState(BirdFollow::StateChar::_endGame);
  const Vec3 resting = pet._bird->Owner().LocalPosition();
  player->Wait(12);
  EXPECT_EQ(pet._bird->Owner().LocalPosition(), resting);
}

TEST_F(Companions, ARecordedRunIsWrittenAtDeathAndReplaysUnderTheIntro) {
  StartOnPlain();
  AutoPlayAction& recorder = *AutoPlayAction::_this;
  recorder.StartRecord();
  // An action is attached to the last recorded step. None exists yet right after the start, so
  // this jump is dropped and the first step later shows no action.
  recorder.AddAction(AutoPlayAction::enumAutoPlayAction::jump);
  Play("wait 0.2\nkey Left down\nwait 0.5\nkey Left up\nwait 0.3");
  const Vec3 end = Runner()._rigidbody->Position();
  recorder.EndRecord();
  EXPECT_TRUE(Files::Exists(Files::Persistent("Assets/GamePlay/Resources/Design/recordPlay.txt")));
  EXPECT_EQ(recorder.ListAutoPlayPosition.at(0).Action, AutoPlayAction::enumAutoPlayAction::none);

  player->Wait(1);
  recorder.StartPlayRecord();
  Await([] { return Runner()._isMoveLeft; });
  Await([&] { return !recorder.IsPlayingRecord(); });
  EXPECT_LT(glm::distance(Position(), end), 1.5);
  Await([] { return CameraControl::_this->_isDone; }, 60);

  // Init empties the record, so the replay that follows has no step to play and must finish at
  // once instead of waiting for one.
  recorder.Init();
  recorder.StartPlayRecord();
  player->Wait(0.1);
  EXPECT_EQ(recorder.State, AutoPlayAction::Mode::Finished) << "nothing to replay";
}

TEST_F(Companions, AStepKeepsItsFirstActionAndAReplayEndsWithItsCaptionsOrADeath) {
  StartOnPlain();
  AutoPlayAction& recorder = *AutoPlayAction::_this;
  const std::string file = Files::Persistent("Assets/GamePlay/Resources/Design/recordPlay.txt");
  recorder.StartRecord();
  // The step is added by hand so that both actions fall on the same one. The first is kept, and
  // the jump does not overwrite the left.
  recorder.AddPosition(Position(), Vec3(0));
  recorder.AddAction(AutoPlayAction::enumAutoPlayAction::left);
  recorder.AddAction(AutoPlayAction::enumAutoPlayAction::jump);
  EXPECT_EQ(recorder.ListAutoPlayPosition.back().Action, AutoPlayAction::enumAutoPlayAction::left);

  // Far more steps than the captions last, slowly on along the plain.
  std::vector<AutoPlayAction::AutoPlayPositionStore> steps;
  for (int step = 0; step < 10'000; ++step) steps.push_back({{Position().x, Position().y, Position().z + step * 0.1f}});
  const auto shownCaption = [&] {
    const std::vector<Object*>& captions = recorder.Owner().At("captions").Children();
    const auto shown = std::ranges::find_if(captions, &Object::IsActiveSelf);
    // The index of the first caption that is active, or -1 when none is shown.
    return shown == captions.end() ? -1 : static_cast<int>(shown - captions.begin());
  };
  // Seconds of real time from the start of the replay, and the caption then shown; the first two seconds of game time
  // pass at half speed. The last is the logo.
  constexpr std::pair<double, int> kSchedule[] = {{2, 0},  {6, 1},  {11, 2}, {13.75, -1}, {15, 3}, {18.5, -1},
                                                  {21, 4}, {25, 5}, {28, 6}, {30.5, -1},  {34, 7}, {39, -1}};
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies);
    recorder.ListAutoPlayPosition = steps;
    recorder.StartPlayRecord();
    if (dies) {
      player->Wait(1);
      // Ends the replay after a second, as a death would. The long wait after it outlasts the
      // whole schedule, to show that a stopped replay does not turn into a finished one later.
      recorder.EndRecord();
      player->Wait(39);
    } else {
      double now = 0;
      for (const auto& [at, caption] : kSchedule) {
        // The schedule holds times from the start, while Wait takes a span. The exchange yields
        // the previous time and stores the new one, so 2, 6 and 11 become waits of 2, 4 and 5.
        player->Wait(at - std::exchange(now, at));
        EXPECT_EQ(shownCaption(), caption) << at;
      }
    }
    EXPECT_EQ(recorder.State, dies ? AutoPlayAction::Mode::Stopped : AutoPlayAction::Mode::Finished);
    // The captions end the replay, with steps still left over.
    EXPECT_LT(recorder.currentIndex, 10'000);
    // The recording begun above is given up when the replay starts, so not even EndRecord may
    // write a file here.
    EXPECT_FALSE(Files::Exists(file));
  }
}

TEST_F(Companions, ARecordThatCannotBeWrittenLeavesTheDeathAlone) {
  StartOnPlain(500);
  // A folder stands where the file would go.
  std::filesystem::create_directories(Files::Persistent("Assets/GamePlay/Resources/Design/recordPlay.txt"));
  AutoPlayAction::_this->StartRecord();
  Ahead("Obstacle", 12);
  Await([] { return Runner().IsDie(); });
  // The recorder must return to idle even though its write fails, and the camera's flight after
  // the death must still reach its end.
  EXPECT_EQ(AutoPlayAction::_this->State, AutoPlayAction::Mode::Idle);
  Await([] { return CameraControl::_this->_isDone; }, 30);
}

}  // namespace
}  // namespace vellora::test
