// A piece of music as timed notes, read from a score; docs/sound.md explains the format.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vellora::sound {

struct Score {
  static constexpr int kDrums = -1;

  struct Voice {
    std::string name;
    int program = 0;  // of General MIDI, or kDrums
    int volume = 0, pan = 0, reverb = 0;
  };
  struct Note {
    int voice = 0;
    int key = 0;
    int velocity = 0;
    double start = 0, end = 0;  // seconds
  };

  static Score Read(const std::filesystem::path& file);

  std::vector<Voice> voices;
  std::vector<Note> notes;
  double seconds = 0;
  double loudness = 0;  // decibels, root mean square
};

}  // namespace vellora::sound
