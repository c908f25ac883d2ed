/*
 * Reads a score line by line and unrolls it into timed notes. Reader collects voices, phrases and
 * sections; a "play" line then walks the named sections and joins each part's phrase with the
 * section's chords. Parts stay unread lines until they are played, so their mistakes surface
 * there, and whatever they use must be defined above the "play" line. `_score.seconds` is the
 * clock: notes are placed from it, and it advances after each section.
 */
#include "bake/sound/score.h"

#include <random>
#include <sstream>

#include <fmt/format.h>

#include "bake/sound/source_line.h"

namespace vellora::sound {
namespace {

constexpr int kBeatsInBar = 4;
// The share of its last step for which a note sounds, leaving a short gap before the next.
constexpr double kHeldShare = 0.94;
constexpr int kVelocity = 84, kAccent = 22, kOffBeat = -10, kJitter = 5;

const std::map<std::string, int> kDrumKeys = {{"k", 36},  {"r", 37},  {"s", 38},  {"cl", 39}, {"h", 42},  {"o", 46},
                                              {"t1", 48}, {"t2", 45}, {"t3", 41}, {"cr", 49}, {"tb", 54}, {"cm", 62},
                                              {"ch", 63}, {"cn", 64}, {"sh", 70}, {"tr", 81}};

// Both fields are in semitones: `root` above C, and `third` above the root, 4 for major and 3 for
// minor.
struct Chord {
  int root = 0;
  int third = 4;

  // Degree 1 is the root in the octave above `lowest`; 8, 10 and 12 are 1, 3 and 5 an octave higher.
  std::optional<int> Degree(const std::string& degree, int lowest) const {
    const std::map<std::string, int> steps = {{"1", 0},  {"3", third},       {"5", 7},   {"8", 12},
                                              {"9", 14}, {"10", 12 + third}, {"12", 19}, {"15", 24}};
    const auto step = steps.find(degree);
    // Steps are counted up from the root, so the other degrees lie above it. For D with `lowest`
    // at 48, degree 1 is 50 and degree 5 is 57.
    return step == steps.end() ? std::nullopt : std::optional(Above(lowest, 0) + step->second);
  }
  // Keeping every chord within the same octave moves each voice as little as possible.
  std::vector<int> Close(int lowest) const { return {Above(lowest, 0), Above(lowest, third), Above(lowest, 7)}; }
  // The lowest key from `lowest` up that has this pitch class. Adding 12 corrects the negative
  // remainder C++ gives. For G major from 48, Close yields 55, 59 and 50, the fifth landing below
  // the root.
  int Above(int lowest, int step) const { return lowest + ((root + step - lowest) % 12 + 12) % 12; }
};

// All bars lie end to end in `steps`; ReadBars sees to it that they are whole bars.
struct Phrase {
  int stepsInBar = 0;
  std::vector<std::string> steps;
};

// One chord for each bar, so the number of chords is the section's length.
struct Section {
  std::vector<Chord> bars;
  std::vector<SourceLine> parts;
};

class Reader {
 public:
  // State builds up across lines, so a Reader serves for one file.
  Score Read(const std::filesystem::path& file) {
    for (const SourceLine& line : SourceLine::ReadAll(file)) ReadLine(line);
    if (_score.notes.empty()) throw std::runtime_error(file.string() + ": nothing is played");
    return _score;
  }

 private:
  void ReadLine(const SourceLine& line) {
    const std::string& keyword = line.words[0];
    if (keyword == "tempo") return ReadTempo(line);
    if (keyword == "voice") return ReadVoice(line);
    if (keyword == "phrase") return ReadPhrase(line);
    if (keyword == "|" && _phrase) return ReadBars(line, 1);
    if (keyword == "section") return ReadSection(line);
    if (keyword == "play") return Play(line);
    if (!_section) line.Fail("a part belongs in a section");
    _section->parts.push_back(line);
  }

  void ReadTempo(const SourceLine& line) {
    line.AllowSettings({"loudness"});
    // Four beats at 120 a minute make a bar of 2 seconds. The value is used when a section is
    // played, so a tempo line affects the "play" lines after it.
    _barSeconds = kBeatsInBar * 60 / line.Number(line.Word(1));
    _score.loudness = line.Setting("loudness", -20);
  }

  void ReadVoice(const SourceLine& line) {
    line.AllowSettings({"volume", "pan", "reverb"});
    const auto setting = [&](const char* name, int otherwise) {
      return static_cast<int>(line.Setting(name, otherwise));
    };
    const int program = line.Word(2) == "drums" ? Score::kDrums : static_cast<int>(line.Number(line.Word(2)));
    // The position in this list is the index that each note stores as its voice.
    _score.voices.push_back({line.Word(1), program, setting("volume", 90), setting("pan", 64), setting("reverb", 50)});
  }

  void ReadPhrase(const SourceLine& line) {
    _phrase = &_phrases[line.Word(1)];
    _phrase->stepsInBar = static_cast<int>(line.Number(line.Word(2)));
    if (_phrase->stepsInBar < 1) line.Fail("a bar needs at least one step");
    ReadBars(line, 3);
  }

  void ReadBars(const SourceLine& line, std::size_t firstWord) {
    // Runs one past the last word so that the end of the line is checked like a "|". Counting over
    // the whole phrase works because the bars before were already found full.
    for (std::size_t i = firstWord; i <= line.words.size(); ++i) {
      if (i < line.words.size() && line.words[i] != "|") {
        _phrase->steps.push_back(line.words[i]);
      } else if (_phrase->steps.size() % _phrase->stepsInBar != 0) {
        line.Fail(fmt::format("a bar does not have {} steps", _phrase->stepsInBar));
      }
    }
  }

  void ReadSection(const SourceLine& line) {
    _section = &_sections[line.Word(1)];
    for (std::string_view name : std::span(line.words).subspan(2)) {
      // Takes the root off the front of the view and leaves the rest: "F#m" gives 6 and leaves
      // "m".
      const std::optional<int> root = TakePitchClass(name);
      if (!root || (!name.empty() && name != "m")) line.Fail("expected chords such as D, F#m or Bb");
      _section->bars.push_back({*root, name == "m" ? 3 : 4});
    }
  }

  void Play(const SourceLine& line) {
    for (const std::string& name : std::span(line.words).subspan(1)) {
      if (!_sections.contains(name)) line.Fail(fmt::format("there is no section \"{}\"", name));
      const Section& section = _sections[name];
      // All parts start at the same time, so the clock may move on just once they are all placed.
      for (const SourceLine& part : section.parts) PlayPart(section, part);
      _score.seconds += _barSeconds * static_cast<double>(section.bars.size());
    }
  }

  // The phrase repeats until the section is full.
  void PlayPart(const Section& section, const SourceLine& part) {
    part.AllowSettings({"from", "shift"});
    const auto voice = std::ranges::find(_score.voices, part.words[0], &Score::Voice::name);
    if (voice == _score.voices.end()) part.Fail("there is no such voice");
    // An unknown name creates an empty phrase here, which the next check turns into an error.
    const Phrase& phrase = _phrases[part.Word(1)];
    if (phrase.steps.empty()) part.Fail("there is no such phrase");

    const double stepSeconds = _barSeconds / phrase.stepsInBar;
    // The index of the first note that still sounds. Starting at the end of the list keeps a
    // leading "-" from stretching notes of another part.
    std::size_t sounding = _score.notes.size();
    for (std::size_t step = 0; step < section.bars.size() * phrase.stepsInBar; ++step) {
      std::string word = phrase.steps[step % phrase.steps.size()];
      const double start = _score.seconds + static_cast<double>(step) * stepSeconds;
      if (word != "-") sounding = _score.notes.size();
      if (word != "-" && word != ".") {
        // With 16 steps in a bar, steps 0, 4, 8 and 12 fall on a beat; with 12 steps, 0, 3, 6 and
        // 9 do.
        const bool accent = word.ends_with('!'), onBeat = step * kBeatsInBar % phrase.stepsInBar == 0;
        word.resize(word.size() - accent);
        // The jitter runs from -5 to 4, giving 101 to 110 with an accent, 79 to 88 on a beat and
        // 69 to 78 elsewhere. None reaches 0, which would end the note.
        const int velocity = kVelocity +
                             (accent   ? kAccent
                              : onBeat ? 0
                                       : kOffBeat) +
                             static_cast<int>(_touch() % (2 * kJitter)) - kJitter;
        for (const int key : Keys(word, section.bars[step / phrase.stepsInBar], part)) {
          _score.notes.push_back({static_cast<int>(voice - _score.voices.begin()), key, velocity, start, start});
        }
      }
      // Runs at each step, so "-" moves the end of the held notes on, while "." leaves nothing to
      // stretch. With steps of 0.5 seconds, "C4 -" ends first at 0.47 and then at 0.97.
      for (Score::Note& note : std::span(_score.notes).subspan(sounding)) note.end = start + stepSeconds * kHeldShare;
    }
  }

  static std::vector<int> Keys(const std::string& word, const Chord& chord, const SourceLine& part) {
    const std::optional<int> lowest = ParseNote(part.Text("from").value_or("C3"));
    if (!lowest) part.Fail("\"from\" must be a note");
    if (word == "*") return chord.Close(*lowest);
    std::vector<int> keys;
    std::istringstream together(word);
    for (std::string name; std::getline(together, name, '+');) {
      // A name is tried as a drum, then as a note, then as a degree of the bar's chord. "1+5" over
      // D from C3 gives 50 and 57.
      std::optional<int> key = kDrumKeys.contains(name) ? kDrumKeys.at(name) : ParseNote(name);
      if (!key) key = chord.Degree(name, *lowest);
      if (!key) part.Fail(fmt::format("\"{}\" in this phrase is no note, chord degree or drum", name));
      keys.push_back(*key + static_cast<int>(part.Setting("shift", 0)));
    }
    return keys;
  }

  Score _score;
  double _barSeconds = 2;
  std::map<std::string, Phrase> _phrases;
  std::map<std::string, Section> _sections;
  // Both pointers lead into the maps above, whose entries stay in place as others are added.
  Phrase* _phrase = nullptr;
  Section* _section = nullptr;
  // Keeps its default seed, so a score gets the same velocities at each bake.
  std::minstd_rand _touch;
};

}  // namespace

Score Score::Read(const std::filesystem::path& file) { return Reader().Read(file); }

}  // namespace vellora::sound
