/*
 * Hands out the words of a statement by removing them from a list: each reader takes the first
 * word that suits it and returns it as a name, a text or an evaluated expression. A missing key
 * gives the caller's fallback, while a missing plain word throws. When the caller has asked for
 * all it knows, CheckAllRead reports whatever is left. A flag looks just like a plain word, so
 * flags must be read before plain words could take them.
 */
#include "arguments.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellora::shapes {
namespace {

// The quote is tested first, so a quoted text may contain '=' and still be plain.
bool IsPlain(const std::string& word) { return word.starts_with('"') || word.find('=') == std::string::npos; }

}  // namespace

std::string Arguments::TakePlain() {
  const auto found = std::ranges::find_if(_words, IsPlain);
  if (found == _words.end()) throw std::runtime_error("a name or value is missing");
  const std::string word = *found;
  _words.erase(found);
  return word;
}

std::optional<std::string> Arguments::Take(std::string_view key) {
  const std::string prefix = std::string(key) + '=';
  // The prefix includes the '=', so "size" does not match "sizes=3". Only the first match is
  // taken; a repeated key stays behind for CheckAllRead to report.
  const auto found = std::ranges::find_if(_words, [&](const std::string& word) { return word.starts_with(prefix); });
  if (found == _words.end()) return std::nullopt;
  const std::string value = found->substr(prefix.size());
  _words.erase(found);
  return value;
}

std::string Arguments::Name() { return Interpolate(TakePlain(), _scope); }
Value Arguments::Next() { return Evaluate(TakePlain(), _scope); }

std::vector<std::string> Arguments::RestAsWords() {
  std::vector<std::string> words;
  while (std::ranges::any_of(_words, IsPlain)) words.push_back(TakePlain());
  return words;
}

std::vector<Value> Arguments::Rest() {
  std::vector<Value> values;
  for (const std::string& word : RestAsWords()) values.push_back(Evaluate(word, _scope));
  return values;
}

// Removes every copy of the word, so a flag given twice does no harm.
bool Arguments::Flag(std::string_view name) { return std::erase(_words, name) > 0; }

std::optional<Value> Arguments::Find(std::string_view key) {
  const auto expression = Take(key);
  return expression ? std::optional(Evaluate(*expression, _scope)) : std::nullopt;
}

std::string Arguments::Text(std::string_view key, const std::string& fallback) {
  const auto text = Take(key);
  return text ? Interpolate(*text, _scope) : fallback;
}

float Arguments::Number(std::string_view key, float fallback) {
  const auto value = Find(key);
  return value ? value->AsNumber() : fallback;
}

int Arguments::Count(std::string_view key, int fallback, int least) {
  // Rounds to the nearest whole number, so 2.6 counts as 3. The fallback has to reach the least
  // value too.
  const int count = static_cast<int>(std::lround(Number(key, static_cast<float>(fallback))));
  if (count < least) throw std::runtime_error(fmt::format("{} must be at least {}", key, least));
  return count;
}

Vec2 Arguments::Pair(std::string_view key, Vec2 fallback) {
  const auto value = Find(key);
  return value ? value->AsVec2() : fallback;
}

Vec3 Arguments::Vector(std::string_view key, Vec3 fallback) {
  const auto value = Find(key);
  return value ? value->AsVec3() : fallback;
}

std::optional<Colour> Arguments::FindColour(std::string_view key) {
  const auto value = Find(key);
  return value ? std::optional(value->AsColour()) : std::nullopt;
}

void Arguments::CheckAllRead() const {
  if (!_words.empty()) throw std::runtime_error(fmt::format("'{}' means nothing here", _words.front()));
}

std::pair<std::string, std::string> SplitAssignment(const std::string& word) {
  if (IsPlain(word)) throw std::runtime_error(fmt::format("expected name=value, not '{}'", word));
  // Splits at the first '=', so "a=b=c" gives "a" and "b=c".
  const size_t equals = word.find('=');
  return {word.substr(0, equals), word.substr(equals + 1)};
}

}  // namespace vellora::shapes
