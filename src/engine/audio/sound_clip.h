// A packaged sound, known by its path without the extension: "audio/effects/coin".
#pragma once

#include <string>
#include <string_view>

namespace vellora {

class SoundClip {
 public:
  // Kept for good. Throws ContentError when the file is missing or not a sound.
  static const SoundClip& Load(std::string_view path);

  const std::string& Path() const { return _path; }
  const std::string& File() const { return _file; }
  // The last part of the path.
  std::string_view Name() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }
  float Length() const { return _length; }

 private:
  std::string _path;
  std::string _file;
  float _length = 0;
};

// Lets a template name a clip: bind.Field("jump", _jumpClip).
bool ParseValue(std::string_view text, const SoundClip*& clip);

}  // namespace vellora
