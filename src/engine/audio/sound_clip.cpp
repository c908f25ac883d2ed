/*
 * Finds each packaged sound once, measures it and keeps it in a static map; no samples are kept
 * here.
 */
#include "engine/audio/sound_clip.h"

#include <map>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/markup.h"
#include "engine/io/assets.h"

namespace vellora {

// The map never moves its entries, so the references stay good. A clip is added only after it has
// opened, so a failed path is tried again.
const SoundClip& SoundClip::Load(std::string_view path) {
  static std::map<std::string, SoundClip, std::less<>> clips;
  if (const auto known = clips.find(path); known != clips.end()) return known->second;

  SoundClip clip;
  clip._path = path;
  clip._file = Assets::Locate(clip._path + ".ogg");
  OggVorbis_File stream;
  if (ov_fopen(clip._file.c_str(), &stream) != 0)
    throw ContentError(clip._file + ": missing, or not an Ogg Vorbis sound");
  clip._length = static_cast<float>(ov_time_total(&stream, -1));
  ov_clear(&stream);
  return clips[std::string(path)] = std::move(clip);
}

// Empty text means no clip, and a bad path throws instead of returning false.
bool ParseValue(std::string_view text, const SoundClip*& clip) {
  clip = text.empty() ? nullptr : &SoundClip::Load(text);
  return true;
}

}  // namespace vellora
