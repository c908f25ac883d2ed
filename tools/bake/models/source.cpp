/*
 * Splits a source into words and builds nested statements from them in a single pass. NextWord
 * hands out words, with ";" for the end of a statement and an empty string for the end of the
 * file, and ReadBlock calls itself for each block. Both share one position and line count, so a
 * nested call leaves off just where its caller goes on.
 */
#include "source.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace vellora::shapes {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const std::string& fileName) : _text(text), _fileName(fileName) {}

  // Reads up to the end of the file or, for the block that opened at `openedAt`, up to its closing brace.
  Block ReadBlock(const std::string& openedAt = "") {
    Block block;
    bool inStatement = false;
    for (std::string word = NextWord(); !word.empty(); word = NextWord()) {
      if (word == "}") {
        if (openedAt.empty()) throw SourceError(Place() + ": this } closes nothing");
        return block;
      }
      if (word == "{") {
        // A line's end has already closed the statement, so a brace on the next line has nothing
        // to belong to.
        if (!inStatement) throw SourceError(Place() + ": a { belongs on its statement's line");
        // Place() is taken before the block is read, so an unclosed brace is reported where it
        // opened.
        block.back().block = ReadBlock(Place());
        inStatement = false;
      } else if (word == ";") {
        inStatement = false;
      } else if (inStatement) {
        block.back().words.push_back(word);
      } else {
        block.push_back({Place(), word, {}, {}});
        inStatement = true;
      }
    }
    if (!openedAt.empty()) throw SourceError(openedAt + ": this { is never closed");
    return block;
  }

 private:
  std::string Place() const { return fmt::format("{}:{}", _fileName, _line); }
  // Past the end it reads as a newline, which stops the loops below without a check of their own.
  char Peek(size_t ahead = 0) const { return _at + ahead < _text.size() ? _text[_at + ahead] : '\n'; }
  // The cast matters for bytes above 127, since isspace is undefined for negative values.
  static bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

  void SkipBlanksAndComments() {
    while (_at < _text.size() && Peek() != '\n') {
      // A backslash at the very end of a line joins the next one to it; the line is still counted
      // for messages.
      if (Peek() == '\\' && Peek(1) == '\n') {
        _at += 2;
        ++_line;
      } else if (Peek() == '#' && IsBlank(Peek(1))) {  // "#f80" is a colour
        while (Peek() != '\n') ++_at;
      } else if (IsBlank(Peek())) {
        ++_at;
      } else {
        return;
      }
    }
  }

  // A line's end reads as ";", and the file's end as nothing.
  std::string NextWord() {
    SkipBlanksAndComments();
    if (_at >= _text.size()) return "";
    if (Peek() == '\n' || Peek() == ';') {
      _line += _text[_at++] == '\n';
      return ";";
    }
    const size_t begin = _at;
    bool quoted = false;
    // Blanks and semicolons inside quotes belong to the word, and the quotes stay in it: title="a;
    // b" is one word. Braces do not split words, so they need a blank or a line's end around them.
    for (; Peek() != '\n' && (quoted || !(IsBlank(Peek()) || Peek() == ';')); ++_at) quoted ^= Peek() == '"';
    if (quoted) throw SourceError(Place() + ": this text has no closing quote");
    return std::string(_text.substr(begin, _at - begin));
  }

  std::string_view _text;
  std::string _fileName;
  size_t _at = 0;
  int _line = 1;
};

}  // namespace

Block Parse(std::string_view text, const std::string& fileName) { return Parser(text, fileName).ReadBlock(); }

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vellora::shapes
