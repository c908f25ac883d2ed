/*
 * Turns each recipe into a recording with one channel. SynthesiseEffects cuts the lines at the
 * headings, and Synthesise works through one recipe in order: tones and noise are added to what is
 * there, while an echo repeats what has been mixed so far, so the order of lines matters. Layer
 * supplies the envelope and glide that tones and noise share, and asks a callback for the raw
 * wave. Looping and scaling to the peak come after the last line.
 */
#include "bake/sound/effects.h"

#include <numbers>
#include <random>

#include "bake/sound/source_line.h"

namespace vellora::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Kept below half of kSampleRate, 22050 Hz, above which a partial would fold back as a false lower
// tone.
constexpr double kHighestPartial = 15000;
constexpr int kEchoes = 4;

// A partial's frequency as a multiple of the pitch, its strength, and how much faster than the note it dies away.
struct Partial {
  double ratio, strength, damping;
};
const std::map<std::string, std::vector<Partial>> kTimbres = {
    {"pure", {{1, 1, 0}}},
    {"soft", {{1, 1, 0}, {2, 0.25, 6}, {3, 0.1, 12}}},
    {"bell", {{1, 1, 0}, {2, 0.35, 5}, {2.76, 0.2, 12}, {5.4, 0.08, 30}}},
    {"wood", {{1, 1, 0}, {3.9, 0.35, 45}, {9.2, 0.1, 110}}},
    {"horn", {{1, 1, 0}, {2, 0.6, 1}, {3, 0.4, 2}, {4, 0.22, 4}, {5, 0.12, 6}, {6, 0.06, 8}}},
};

// One tone or rush of noise: when it sounds, its envelope and its glide.
struct Layer {
  explicit Layer(const SourceLine& line)
      : at(line.Setting("at", 0)),
        length(line.Number(line.Word(1))),
        attack(line.Setting("attack", 0.004)),
        release(line.Setting("release", length / 3)),
        decay(line.Setting("decay", 0)),
        gain(line.Setting("gain", 1)),
        from(line.Number(line.Word(2))),
        to(line.Setting("to", from)),
        sway(line.Setting("sway", 0)),
        swayRate(line.Setting("rate", 1)) {
    // Level and Pitch divide by these values, and a negative `at` has no place in the samples.
    // `decay` is left out because 0 or less means no decay.
    if (at < 0 || length <= 0 || attack <= 0 || release <= 0 || from <= 0 || to <= 0)
      line.Fail("times and pitches must be above 0");
  }

  double Level(double t) const {
    // A quarter of a sine, held at 1 once the share is complete. With a length of 0.3 and a
    // release of 0.1, t = 0.25 gives a share of 0.5 and a factor of about 0.71.
    const auto ramp = [](double share) { return std::sin(std::min(share, 1.0) * kTurn / 4); };
    return gain * ramp(t / attack) * ramp((length - t) / release) * (decay > 0 ? std::exp(-t / decay) : 1);
  }
  double Pitch(double t) const {
    // The glide covers equal intervals in equal times: from 220 to 880 Hz it passes 440 halfway.
    // `sway` is a share of the pitch, so 0.01 swings it by one percent.
    return from * std::pow(to / from, t / length) * (1 + sway * std::sin(kTurn * swayRate * t));
  }

  // Calls `next` once for each sample, in order, which the callers' running phase and filter state
  // rely on. `t` counts from the start of the layer, and the samples grow if needed but are not
  // cut.
  void MixInto(std::vector<float>& samples, const auto& next) const {
    const std::size_t first = SampleAt(at), count = SampleAt(length);
    samples.resize(std::max(samples.size(), first + count));
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      samples[first + i] += static_cast<float>(Level(t) * next(t));
    }
  }

  // The constructor fills these in the order declared here, so `length` must stay before
  // `release`, and `from` before `to`, whose defaults use them.
  double at, length, attack, release, decay, gain, from, to, sway, swayRate;
};

// With "then", the same tone follows at each of those pitches, "gap" seconds apart.
void AddTones(const SourceLine& line, std::vector<float>& samples) {
  line.AllowSettings({"at", "attack", "release", "decay", "gain", "to", "sway", "rate", "gap"});
  Layer layer(line);
  const auto then = std::ranges::find(line.words, "then");
  // For "then E4 G4" the loop plays the first tone, then E4, then G4. Without "then" it returns
  // after one tone. Words after "then" are all read as pitches, so settings have to stand before
  // it.
  for (auto next = then;; ++next) {
    double phase = 0;
    layer.MixInto(samples, [&](double t) {
      const double pitch = layer.Pitch(t);
      // Summing the phase sample by sample keeps the wave unbroken while the pitch moves. It is
      // not wrapped at a full turn, since a ratio such as 2.76 would then jump.
      phase += kTurn * pitch / kSampleRate;
      double sum = 0;
      for (const Partial& partial : kTimbres.at(line.words[0])) {
        if (pitch * partial.ratio < kHighestPartial)
          sum += partial.strength * std::exp(-partial.damping * t) * std::sin(phase * partial.ratio);
      }
      return sum;
    });
    if (line.words.end() - next <= 1) return;
    layer.at += line.Setting("gap", 0);
    // The tones that follow hold a steady pitch, so "to" bends just the first. With no gap they
    // all start together as a chord.
    layer.from = layer.to = line.Number(next[1]);
  }
}

// White noise through a band-pass filter whose centre is the pitch.
void AddNoise(const SourceLine& line, std::vector<float>& samples, std::minstd_rand& random) {
  line.AllowSettings({"at", "attack", "release", "decay", "gain", "to", "sway", "rate", "width"});
  const Layer layer(line);
  const double width = line.Setting("width", 1);
  double band = 0, low = 0;
  layer.MixInto(samples, [&](double t) {
    // The cap also keeps the angle well below a quarter turn, where the tangent grows without
    // bound.
    const double g = std::tan(kTurn / 2 * std::min(layer.Pitch(t), kHighestPartial) / kSampleRate);
    const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    // `band` and `low` are the filter's memory from the sample before, so `passed` has to be
    // worked out before either changes. A smaller `width` gives a narrower band.
    const double passed = (band + g * (white - low)) / (1 + g * (g + width));
    band = 2 * passed - band;
    low += 2 * g * passed;
    // A narrow or low band holds less of the noise; this keeps "gain" meaning the same for all.
    return passed * std::sqrt(width / g);
  });
}

void AddEchoes(const SourceLine& line, std::vector<float>& samples) {
  const std::size_t delay = SampleAt(line.Number(line.Word(1)));
  // The copy keeps echoes from being echoed again. With a delay of 0.2 and a strength of 0.5,
  // repeats come at 0.2, 0.4, 0.6 and 0.8 seconds with gains 0.5, 0.25, 0.125 and 0.0625.
  const std::vector<float> dry = samples;
  samples.resize(dry.size() + kEchoes * delay);
  for (int echo = 1; echo <= kEchoes; ++echo) {
    const auto gain = static_cast<float>(std::pow(line.Number(line.Word(2)), echo));
    for (std::size_t i = 0; i < dry.size(); ++i) samples[i + echo * delay] += gain * dry[i];
  }
}

Recording Synthesise(std::span<const SourceLine> recipe) {
  const SourceLine& heading = recipe.front();
  heading.AllowSettings({"peak", "loop"});
  Recording recording{{{}}};
  // Starts from the same default seed for each recipe, so the noise of one sound does not depend
  // on the others.
  std::minstd_rand random;
  for (const SourceLine& line : recipe.subspan(1)) {
    if (kTimbres.contains(line.words[0])) {
      AddTones(line, recording.channels[0]);
    } else if (line.words[0] == "noise") {
      AddNoise(line, recording.channels[0], random);
    } else if (line.words[0] == "echo") {
      AddEchoes(line, recording.channels[0]);
    } else {
      line.Fail("expected a timbre, noise or echo");
    }
  }
  // Folding adds samples together and can raise the peak, so it comes before the peak is measured.
  if (const double loop = heading.Setting("loop", 0); loop > 0) recording.FoldIntoLoop(SampleAt(loop));
  // Also catches a heading with no lines below it, and keeps the division below from being by 0.
  if (recording.Peak() == 0) heading.Fail("the sound is silent");
  recording.Amplify(FromDecibels(heading.Setting("peak", -6)) / recording.Peak());
  return recording;
}

}  // namespace

std::map<std::string, Recording> SynthesiseEffects(const std::filesystem::path& recipes) {
  const std::vector<SourceLine> lines = SourceLine::ReadAll(recipes);
  const auto isHeading = [](const SourceLine& line) { return line.words[0] == "sound"; };
  std::map<std::string, Recording> effects;
  for (auto first = lines.begin(), end = first; first != lines.end(); first = end) {
    if (!isHeading(*first)) first->Fail("expected \"sound NAME\"");
    // The search starts after the current heading, so each round takes at least one line and the
    // loop ends.
    end = std::find_if(first + 1, lines.end(), isHeading);
    if (!effects.emplace(first->Word(1), Synthesise({first, end})).second)
      first->Fail("there is a sound of that name already");
  }
  return effects;
}

}  // namespace vellora::sound
