// The text of content/roads: one statement a line, nested by indentation. "#" starts a comment.
//
//   keyword word word option=value
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::bake::roads {

// The message begins with the file and line.
class RoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "1..2.5", or one number for both ends.
struct Span {
  float At(float share) const { return from + (to - from) * share; }
  float Length() const { return to - from; }

  float from = 0;
  float to = 0;
};

struct Statement {
  struct Option {
    std::string name;
    std::string value;
  };

  static std::vector<Statement> Parse(std::string_view text, const std::string& file);

  const std::string& Word(std::size_t index) const;
  bool HasWord(std::string_view word) const;
  float Number(std::size_t index) const { return ToNumber(Word(index)); }
  Span Range(std::size_t index) const { return ToSpan(Word(index)); }

  float Number(std::string_view option, std::optional<float> fallback = {}) const;
  Span Range(std::string_view option) const;
  // "1,2.5"; just 0 without the option.
  std::vector<float> Numbers(std::string_view option) const;

  // Fails on any option that `known`, a list with blanks between, does not name.
  void Allow(std::string_view known) const;
  [[noreturn]] void Fail(std::string_view message) const;

  std::string keyword;
  std::vector<std::string> words;
  std::vector<Option> options;
  std::vector<Statement> children;
  std::string place;

 private:
  const std::string* Find(std::string_view option) const;
  float ToNumber(std::string_view text) const;
  Span ToSpan(std::string_view text) const;
};

}  // namespace vellora::bake::roads
