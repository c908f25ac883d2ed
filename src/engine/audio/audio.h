// The sound device and the one listener.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace vellora::Audio {

// Without a device, or without this call, the game runs silent.
void OpenDevice();
void CloseDevice();

// Sources with a range are heard from here.
void SetListener(Object* listener);
Object* Listener();

// Raised whenever a source starts audibly.
Signal<const SoundClip&>& Started();

// Decodes an effect ahead of its first play, which then does not hold up its frame. Music is read as it plays.
void Prepare(const SoundClip& clip);

// The device's voices, for SoundSource. A voice of -1 stands for none and is ignored.
int StartVoice(const SoundClip& clip, float volume, bool loops);
void SetVoiceVolume(int voice, float volume);
void PauseVoice(int voice, bool paused);
void StopVoice(int voice);

}  // namespace vellora::Audio
