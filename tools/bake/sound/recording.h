// Sound in memory, on its way to a file.
#pragma once

#include <cmath>
#include <filesystem>
#include <vector>

namespace vellora::sound {

inline constexpr int kSampleRate = 44100;

inline std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }
inline float FromDecibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

struct Recording {
  std::vector<std::vector<float>> channels;

  float Peak() const;
  float RootMeanSquare() const;
  void Amplify(float gain);
  // Rounds off whatever comes near `ceiling`, so that nothing exceeds it.
  void Limit(float ceiling);
  // Cuts to `samples` and lays what rang on beyond that over the start, so that the end runs into the beginning.
  void FoldIntoLoop(std::size_t samples);

  void SaveOgg(const std::filesystem::path& file) const;
};

}  // namespace vellora::sound
