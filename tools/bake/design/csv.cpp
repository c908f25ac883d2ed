/*
 * Turns CSV text into numbered rows of cells and reads and writes whole files, reporting trouble
 * as TableError. ReadCsv() builds on ParseCsv(), which splits lines and checks their encoding, and
 * adds the checks on header and cell count. Callers can therefore walk a row's cells alongside its
 * columns without checking again.
 */
#include "bake/design/csv.h"

#include <bit>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace vellora::bake {
namespace {

/// Empty when a quote is left open.
std::vector<std::string> SplitCells(std::string_view line) {
  // Starts with one cell, so even an empty line gives a cell and an empty result can only mean an
  // open quote.
  std::vector<std::string> cells(1);
  bool isQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::string_view pair = line.substr(i, 2);
    if (pair == "\\n" || (isQuoted && pair == "\"\"")) {
      // Both pairs stand for one character; the extra step of `i` skips the second half. A
      // backslash and n work outside quotes too.
      cells.back() += line[i++] == '"' ? '"' : '\n';
    } else if (line[i] == '"') {
      isQuoted = !isQuoted;
    } else if (line[i] == ',' && !isQuoted) {
      cells.emplace_back();
    } else {
      cells.back() += line[i];
    }
  }
  return isQuoted ? std::vector<std::string>() : cells;
}

}  // namespace

std::vector<CsvLine> ParseCsv(std::string_view text, const std::string& fileName) {
  std::vector<CsvLine> lines;
  std::istringstream stream{std::string(text)};
  std::string line;
  // Lines are cut before quotes are looked at, so a quoted cell cannot span lines. Skipped lines
  // still count, which keeps the numbers true to the file.
  for (int number = 1; std::getline(stream, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.empty() || line.starts_with('#')) continue;
    if (Utf16Length(line) < 0) throw TableError(fmt::format("{}:{}: malformed UTF-8", fileName, number));
    lines.push_back({number, SplitCells(line)});
    if (lines.back().cells.empty()) throw TableError(fmt::format("{}:{}: a quote is left open", fileName, number));
  }
  return lines;
}

std::vector<CsvLine> ReadCsv(const std::filesystem::path& file, const std::vector<std::string>& columns) {
  std::vector<CsvLine> lines = ParseCsv(ReadWhole(file), file.string());
  if (lines.empty() && columns.empty()) return lines;
  if (lines.empty() || lines.front().cells != columns) {
    throw TableError(fmt::format("{}: the header must be \"{}\"", file.string(), fmt::join(columns, ",")));
  }
  lines.erase(lines.begin());
  for (const CsvLine& line : lines) {
    if (line.cells.size() == columns.size()) continue;
    throw TableError(
        fmt::format("{}:{}: {} cells for {} columns", file.string(), line.number, line.cells.size(), columns.size()));
  }
  return lines;
}

int Utf16Length(std::string_view text) {
  // The least code point that needs each size, indexed by size. It refuses overlong forms: C0 80
  // decodes to 0, below 0x80.
  constexpr char32_t kLeastOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
  int units = 0;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t ones = std::countl_one(lead);
    // No leading ones means ASCII. A single one marks a continuation byte, which cannot begin a
    // character.
    if (ones == 1 || ones > 4 || ones > text.size()) return -1;
    const std::size_t size = std::max<std::size_t>(ones, 1);

    // Keeps the payload bits of the lead byte. For é, C3 A9: C3 & 1F = 3, then 3 << 6 | 29 gives
    // E9.
    char32_t code = lead & (0x7F >> ones);
    for (const char next : text.substr(1, size - 1)) {
      if ((next & 0xC0) != 0x80) return -1;
      code = code << 6 | (next & 0x3F);
    }
    if (code < kLeastOfSize[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
    // Four-byte characters lie above FFFF and take a surrogate pair in UTF-16.
    units += size == 4 ? 2 : 1;
    text.remove_prefix(size);
  }
  return units;
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw TableError(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteWhole(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing inside the condition brings a late write error to light here, before the destructor
  // would swallow it.
  if (!(stream << bytes << std::flush)) throw TableError(file.string() + ": cannot be written");
}

}  // namespace vellora::bake
