/*
 * Runs the music as a state machine over a single sound source. Asking for a track or a stop
 * mostly just sets the state, and OnFrame then carries out the fade and, at its end, the stop,
 * pause or change of track. OnCreated has to come before the first request, because it takes the
 * source's volume as the ceiling of the fades and then mutes it.
 */
#include "game/run/sound/sound_back_ground_manager.h"

#include "engine/audio/sound_source.h"
#include "engine/core/binder.h"
#include "engine/core/time.h"

namespace vellora {
namespace {

using enum SoundBackGroundManager::enumBackGroundMusicState;

constexpr int kMenuTracks = 2;
constexpr int kRunTracks = 3;

}  // namespace

void SoundBackGroundManager::Bind(Binder& bind) {
  bind.Sibling(backgroundMusic);
  bind.Field("SpeedChangeVolumn", SpeedChangeVolumn);
  bind.RequiredField("tracks", listBackgroundMusic);
  // The two rotations reach indices 0 to 4, so five tracks are the least that will do.
  if (listBackgroundMusic.size() < kMenuTracks + kRunTracks)
    bind.Fail("there are two tracks for the menu and three for the run");
}

void SoundBackGroundManager::OnCreated() {
  _this = this;
  // Read before the source is muted; the other way round the ceiling would be 0 and every fade-in
  // silent.
  currentMaxVolumn = backgroundMusic->Volume();
  backgroundMusic->SetVolume(0);
}

void SoundBackGroundManager::SetBackgroundMusicMainMenu() {
  SetBackGroundMusic(currentIndexMainMenu);
  currentIndexMainMenu = (currentIndexMainMenu + 1) % kMenuTracks;
}

void SoundBackGroundManager::SetBackgroundMusicGamePlay() {
  // The run's tracks follow the menu's in the list, so successive calls ask for 2, 3, 4 and then 2
  // again.
  SetBackGroundMusic(kMenuTracks + currentIndexIngame);
  currentIndexIngame = (currentIndexIngame + 1) % kRunTracks;
}

void SoundBackGroundManager::SetBackGroundMusic(int index) {
  // A bad index throws here, before the state changes. A second request during a fade-out replaces
  // the first, so the last one asked for is played.
  backgroundMusicConfig.currentAudio = listBackgroundMusic.at(index);
  // With nothing playing there is nothing to fade out, so the track begins at once.
  if (backgroundMusicConfig.state == BAKCGROUND_MUSIC_STATE_NONE) return BeginTrack();
  backgroundMusicConfig.state = BAKCGROUND_MUSIC_STATE_END_FOR_NEW;
}

void SoundBackGroundManager::BeginTrack() {
  backgroundMusicConfig.state = BAKCGROUND_MUSIC_STATE_BEGIN;
  backgroundMusic->SetClip(backgroundMusicConfig.currentAudio);
  // With the music off the clip is still set, so that SetMusicStatus can start it later.
  if (IsMusicOn) backgroundMusic->Play();
}

void SoundBackGroundManager::StopBackGroundMusic() { backgroundMusicConfig.state = BAKCGROUND_MUSIC_STATE_END; }

void SoundBackGroundManager::PauseBackGroundMusic() { backgroundMusic->Pause(); }

void SoundBackGroundManager::SetMusicStatus(bool isMusicOn) {
  IsMusicOn = isMusicOn;
  backgroundMusicConfig.state =
      isMusicOn ? BAKCGROUND_MUSIC_STATE_BEGIN_FORM_PAUSE : BAKCGROUND_MUSIC_STATE_END_FOR_PAUSE;
  if (!isMusicOn) return;
  backgroundMusic->Resume();
  // Covers a clip that was set while the music was off and so has no paused playback to resume.
  if (!backgroundMusic->IsPlaying()) backgroundMusic->Play();
}

// True once the volume is there.
bool SoundBackGroundManager::FadeTo(float volume) {
  // MoveTowards stops at its target without passing it, which is what lets the exact comparison
  // below succeed.
  backgroundMusic->SetVolume(MoveTowards(backgroundMusic->Volume(), volume, SpeedChangeVolumn * Time::Delta()));
  return backgroundMusic->Volume() == volume;
}

void SoundBackGroundManager::OnFrame() {
  enumBackGroundMusicState& state = backgroundMusicConfig.state;
  switch (state) {
    case BAKCGROUND_MUSIC_STATE_BEGIN:
    case BAKCGROUND_MUSIC_STATE_BEGIN_FORM_PAUSE:
      if (FadeTo(currentMaxVolumn)) state = BAKCGROUND_MUSIC_STATE_NORMAL;
      break;
    case BAKCGROUND_MUSIC_STATE_END:
      if (!FadeTo(0)) break;
      backgroundMusic->Stop();
      state = BAKCGROUND_MUSIC_STATE_NONE;
      break;
    case BAKCGROUND_MUSIC_STATE_END_FOR_NEW:
      // BeginTrack sets the state itself, and the next frame starts the fade-in.
      if (FadeTo(0)) BeginTrack();
      break;
    case BAKCGROUND_MUSIC_STATE_END_FOR_PAUSE:
      if (!FadeTo(0)) break;
      backgroundMusic->Pause();
      state = BAKCGROUND_MUSIC_STATE_PAUSE;
      break;
    default:
      break;
  }
}

}  // namespace vellora
