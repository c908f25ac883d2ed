// Comma-separated tables, as a spreadsheet writes them, with "#" comment lines.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::bake {

/// The message names the file, and the row where there is one.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CsvLine {
  int number = 0;
  std::vector<std::string> cells;
};

/// A cell in double quotes may hold commas, and "" for a quote. Blanks are kept, and "\n" is a line break.
std::vector<CsvLine> ParseCsv(std::string_view text, const std::string& fileName);
/// The lines below the header, which must name exactly these columns, as each line must fill them.
std::vector<CsvLine> ReadCsv(const std::filesystem::path& file, const std::vector<std::string>& columns);

/// The length in UTF-16 code units, or -1 for malformed UTF-8.
int Utf16Length(std::string_view text);

std::string ReadWhole(const std::filesystem::path& file);
void WriteWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vellora::bake
