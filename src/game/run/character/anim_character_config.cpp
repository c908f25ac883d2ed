/*
 * Reads weighted jump animations for each character and draws from them at random. Bind fills one
 * pair of lists per character, and Init selects the character whose lists are used. AnimShortJump
 * and AnimLongJump draw an entry and remember its index, which the name getters then read, so the
 * draw comes before the names. With an index of -1 the getters return the default names.
 */
#include "game/run/character/anim_character_config.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/random.h"

namespace vellora {
namespace {

// Weights are drawn to a thousandth.
constexpr float kResolution = 1000;

// -1 for an empty list.
int Draw(const std::vector<AnimConfig>& jumps) {
  if (jumps.empty()) return -1;
  std::vector<int> cuts;
  cuts.reserve(jumps.size());
  float sum = 0;
  // Running totals: weights 25 and 75 give cuts 25000 and 100000. A draw of 25000 picks the first
  // jump and 25001 the second. A weight of 0 repeats the cut before it and is never picked.
  for (const AnimConfig& jump : jumps) cuts.push_back(static_cast<int>((sum += jump._percent) * kResolution));
  // Draws start at 1 and the upper bound is kept at 1 or more, so if all weights are 0 the search
  // finds no cut and the result is -1.
  const auto drawn = std::ranges::lower_bound(cuts, Random::Range(1, std::max(1, cuts.back())));
  return drawn == cuts.end() ? -1 : static_cast<int>(drawn - cuts.begin());
}

void ReadJumps(Binder& bind, std::string_view element, std::vector<AnimCharacter>& characters,
               std::vector<AnimConfig> AnimCharacter::*list) {
  bind.Rows(element, [&](MarkupReader& row) {
    AnimConfig jump;
    row.RequiredField("begin", jump._animBegin);
    row.Field("end", jump._animEnd);
    row.Field("weight", jump._percent);
    std::vector<int> only;
    row.Field("characters", only);
    for (int i = 0; i < std::ssize(characters); ++i) {
      // A row without characters goes to everyone; an index beyond the table matches nobody.
      if (only.empty() || std::ranges::count(only, i) > 0) (characters[i].*list).push_back(jump);
    }
  });
}

}  // namespace

void AnimCharacterConfig::Bind(Binder& bind) {
  int characters = 0;
  bind.RequiredField("characters", characters);
  // The table gets its size first, because ReadJumps loops over the characters that exist.
  _listAnimChar.resize(characters);
  ReadJumps(bind, "ShortJump", _listAnimChar, &AnimCharacter::_listShortJump);
  ReadJumps(bind, "LongJump", _listAnimChar, &AnimCharacter::_listLongJump);
}

void AnimCharacterConfig::OnCreated() { Instance = this; }

void AnimCharacterConfig::Init(int character) {
  _indexChar = character;
  // An index drawn for the previous character could lie past the end of the new one's list, where
  // at() throws.
  _indexShort = _indexLong = -1;
}

const AnimCharacter& AnimCharacterConfig::Current() const {
  // Static, so the returned reference stays valid. Its empty lists make each draw -1, which leads
  // to the default names.
  static const AnimCharacter plain;
  return _indexChar >= 0 && _indexChar < std::ssize(_listAnimChar) ? _listAnimChar[_indexChar] : plain;
}

int AnimCharacterConfig::AnimShortJump() { return _indexShort = Draw(Current()._listShortJump); }

int AnimCharacterConfig::AnimLongJump() { return _indexLong = Draw(Current()._listLongJump); }

std::string AnimCharacterConfig::JumpShortBegin() const {
  return _indexShort == -1 ? "JumpShortBegin" : Current()._listShortJump.at(_indexShort)._animBegin;
}

std::string AnimCharacterConfig::JumpShortEnd() const {
  return _indexShort == -1 ? "JumpShortEnd" : Current()._listShortJump.at(_indexShort)._animEnd;
}

std::string AnimCharacterConfig::JumpBegin() const {
  return _indexLong == -1 ? "JumpBegin" : Current()._listLongJump.at(_indexLong)._animBegin;
}

}  // namespace vellora
