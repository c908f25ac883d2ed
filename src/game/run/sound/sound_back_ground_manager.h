// Plays the music: fades between tracks, alternates the menu themes and rotates the run themes.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vellora {

class SoundClip;
class SoundSource;

class SoundBackGroundManager : public Component {
 public:
  // The three END states all fade to silence and differ in what follows: END stops and goes to
  // NONE, END_FOR_NEW begins the next track, and END_FOR_PAUSE pauses and goes to PAUSE.
  enum class enumBackGroundMusicState {
    BAKCGROUND_MUSIC_STATE_NONE,
    BAKCGROUND_MUSIC_STATE_BEGIN,
    BAKCGROUND_MUSIC_STATE_NORMAL,
    BAKCGROUND_MUSIC_STATE_END,
    BAKCGROUND_MUSIC_STATE_END_FOR_NEW,
    BAKCGROUND_MUSIC_STATE_END_FOR_PAUSE,
    BAKCGROUND_MUSIC_STATE_BEGIN_FORM_PAUSE,
    BAKCGROUND_MUSIC_STATE_PAUSE,
  };

  struct varBackgroundConfig {
    const SoundClip* currentAudio = nullptr;  // the track to play next
    enumBackGroundMusicState state = enumBackGroundMusicState::BAKCGROUND_MUSIC_STATE_NONE;
  };

  static inline Ref<SoundBackGroundManager> _this;

  std::vector<const SoundClip*> listBackgroundMusic;  // two menu themes, then three run themes
  // Volume change per second: at 0.1, a fade from 0 to 1 takes ten seconds.
  float SpeedChangeVolumn = 0.1f;
  varBackgroundConfig backgroundMusicConfig;

  void SetBackgroundMusicMainMenu();
  void SetBackgroundMusicGamePlay();
  void SetBackGroundMusic(int index);
  void StopBackGroundMusic();
  void PauseBackGroundMusic();
  void SetMusicStatus(bool isMusicOn);
  bool GetMusicStatus() const { return IsMusicOn; }

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  void BeginTrack();
  bool FadeTo(float volume);

  // Kept apart from the state, which moves on with each track, so that BeginTrack still knows to
  // stay quiet.
  bool IsMusicOn = true;
  Ref<SoundSource> backgroundMusic;
  // Replaced in OnCreated by the volume set on the source.
  float currentMaxVolumn = 1;
  // Both indices count within their own group and name the track to play next, not the current
  // one.
  int currentIndexMainMenu = 0;
  int currentIndexIngame = 0;
};

}  // namespace vellora
