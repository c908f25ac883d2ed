/*
 * Renders a score through FluidSynth into a stereo recording. EventsOf turns the notes into one
 * sorted list of starts and ends, and SeatVoices gives each voice a channel. Perform then
 * alternates between rendering up to the next event and handing that event to the synthesiser.
 * What rings on after the end is folded over the start before the loudness is set.
 */
#include "bake/sound/orchestra.h"

#include <fluidsynth.h>

namespace vellora::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Seconds rendered beyond the score's end, so that releases and reverb can die away.
constexpr double kRingOut = 5;
constexpr double kCeiling = -3;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;

struct Event {
  std::size_t sample;
  int velocity;  // 0 ends the note
  int voice, key;

  // Compares the fields in the order declared, so at the same sample a velocity of 0 sorts first.
  // A key that ends and starts again at sample 44100 is thus released before it is struck, not cut
  // off at once.
  auto operator<=>(const Event&) const = default;
};

std::vector<Event> EventsOf(const Score& score) {
  std::vector<Event> events;
  for (const Score::Note& note : score.notes) {
    events.push_back({SampleAt(note.start), note.velocity, note.voice, note.key});
    events.push_back({SampleAt(note.end), 0, note.voice, note.key});
  }
  std::ranges::sort(events);
  return events;
}

void SeatVoices(fluid_synth_t* synth, const Score& score) {
  const int font = fluid_synth_sfload(synth, kSoundFont, 0);
  if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot read the sound font ") + kSoundFont);
  // Channels follow the order of the voices, which lets Perform use a note's voice index as its
  // channel.
  for (int channel = 0; const Score::Voice& voice : score.voices) {
    const bool drums = voice.program == Score::kDrums;
    if (fluid_synth_program_select(synth, channel, font, drums ? kDrumBank : 0, drums ? 0 : voice.program) ==
        FLUID_FAILED) {
      throw std::runtime_error("there is no instrument for the voice " + voice.name);
    }
    fluid_synth_cc(synth, channel, kVolumeControl, voice.volume);
    fluid_synth_cc(synth, channel, kPanControl, voice.pan);
    fluid_synth_cc(synth, channel++, kReverbControl, voice.reverb);
  }
}

}  // namespace

Recording Perform(const Score& score) {
  // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires. The
  // values below must be set before the synthesiser is created from them.
  const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                     delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.35);
  const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                            delete_fluid_synth);
  SeatVoices(synth.get(), score);

  const std::size_t length = SampleAt(score.seconds + kRingOut);
  Recording recording{{std::vector<float>(length), std::vector<float>(length)}};
  std::size_t done = 0;
  const auto playUpTo = [&](std::size_t sample) {
    // Takes the old position and stores the new one. With events at 22050 and 44100, the second
    // call renders 22050 frames from offset 22050. Events must come in order of time, and two at
    // one sample render nothing between them.
    const int first = static_cast<int>(std::exchange(done, sample));
    fluid_synth_write_float(synth.get(), static_cast<int>(sample) - first, recording.channels[0].data(), first, 1,
                            recording.channels[1].data(), first, 1);
  };
  for (const Event& event : EventsOf(score)) {
    playUpTo(event.sample);
    // In MIDI a note-on with velocity 0 is a note-off, so both kinds of event go through this
    // call.
    fluid_synth_noteon(synth.get(), event.voice, event.key, event.velocity);
  }
  playUpTo(length);

  recording.FoldIntoLoop(SampleAt(score.seconds));
  // The order matters: folding changes the loudness, and the gain can push peaks over the ceiling,
  // so the limiter comes last.
  recording.Amplify(FromDecibels(score.loudness) / recording.RootMeanSquare());
  recording.Limit(FromDecibels(kCeiling));
  return recording;
}

}  // namespace vellora::sound
