// The syntax of a .shape file: statements of words, each with an optional block of further statements.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::shapes {

struct Statement {
  std::string place;  // "file:line"
  std::string verb;
  std::vector<std::string> words;
  std::vector<Statement> block;
};

using Block = std::vector<Statement>;

// A mistake in a source; the message begins with its file and line.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Block Parse(std::string_view text, const std::string& fileName);
std::string ReadText(const std::filesystem::path& file);

}  // namespace vellora::shapes
