/*
 * Turns indented text into a tree of statements and reads typed values out of them. Parse splits
 * each line into keyword, words and options, then hangs it below the latest statement one level
 * up. Values stay text until a caller asks for a number or a span, so a malformed one is reported
 * only then. Errors all go through Fail, which puts the statement's place in front of the message.
 */
#include "bake/roads/statement.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>

namespace vellora::bake::roads {
namespace {

constexpr std::size_t kIndent = 2;

Statement ParseLine(const std::string& line) {
  Statement statement;
  std::istringstream tokens(line);
  tokens >> statement.keyword;
  for (std::string token; tokens >> token;) {
    const std::size_t equals = token.find('=');
    if (equals == std::string::npos) {
      statement.words.push_back(token);
    } else {
      statement.options.push_back({token.substr(0, equals), token.substr(equals + 1)});
    }
  }
  return statement;
}

}  // namespace

std::vector<Statement> Statement::Parse(std::string_view text, const std::string& file) {
  std::vector<Statement> top;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank and comment lines count too, so that places match the file.
    ++number;
    line = line.substr(0, line.find('#'));
    Statement statement = ParseLine(line);
    if (statement.keyword.empty()) continue;
    // Set before the indentation is checked, because Fail prints it.
    statement.place = fmt::format("{}:{}", file, number);

    std::vector<Statement>* siblings = &top;
    // Four spaces mean depth 2: the last top statement, then its last child. The division drops an
    // odd space, and tabs do not count as indentation.
    for (std::size_t depth = line.find_first_not_of(' ') / kIndent; depth > 0; --depth) {
      if (siblings->empty()) statement.Fail("this is indented too far");
      siblings = &siblings->back().children;
    }
    siblings->push_back(std::move(statement));
  }
  return top;
}

const std::string& Statement::Word(std::size_t index) const {
  if (index >= words.size()) Fail(fmt::format("\"{}\" lacks a value", keyword));
  return words[index];
}

bool Statement::HasWord(std::string_view word) const { return std::ranges::count(words, word) > 0; }

float Statement::Number(std::string_view option, std::optional<float> fallback) const {
  // A value that is present but malformed fails; the fallback covers only a missing option.
  if (const std::string* text = Find(option)) return ToNumber(*text);
  if (!fallback) Fail(fmt::format("\"{}\" needs {}=", keyword, option));
  return *fallback;
}

Span Statement::Range(std::string_view option) const {
  const std::string* text = Find(option);
  return text ? ToSpan(*text) : Span{};
}

std::vector<float> Statement::Numbers(std::string_view option) const {
  const std::string* text = Find(option);
  // An option with nothing after its equals sign gives an empty list, unlike a missing one.
  std::istringstream items(text ? *text : "0");
  std::vector<float> numbers;
  for (std::string item; std::getline(items, item, ',');) numbers.push_back(ToNumber(item));
  return numbers;
}

void Statement::Allow(std::string_view known) const {
  // The blanks around both sides make only whole names match, so "wid" is not found in "width".
  const std::string padded = fmt::format(" {} ", known);
  for (const Option& option : options) {
    if (padded.find(' ' + option.name + ' ') == std::string::npos) {
      Fail(fmt::format("\"{}\" has no option {}=", keyword, option.name));
    }
  }
}

void Statement::Fail(std::string_view message) const { throw RoadError(fmt::format("{}: {}", place, message)); }

const std::string* Statement::Find(std::string_view option) const {
  // If an option is repeated, the first one counts.
  const auto found = std::ranges::find(options, option, &Option::name);
  return found == options.end() ? nullptr : &found->value;
}

float Statement::ToNumber(std::string_view text) const {
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Checking the end rejects trailing text such as "2.5m", of which from_chars would read just the
  // 2.5.
  if (error != std::errc{} || end != text.end()) Fail(fmt::format("\"{}\" is not a number", text));
  return number;
}

Span Statement::ToSpan(std::string_view text) const {
  const std::size_t dots = text.find("..");
  if (dots == text.npos) return {ToNumber(text), ToNumber(text)};
  return {ToNumber(text.substr(0, dots)), ToNumber(text.substr(dots + 2))};
}

}  // namespace vellora::bake::roads
