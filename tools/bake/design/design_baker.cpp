/*
 * Reads a folder of CSV sheets into typed rows and packs them into one byte string in which each
 * sheet starts at a fixed offset. The Members() visitors of files, sheets and rows drive both
 * directions, so paths, column names and cell order come from the same declarations. ReadDesign()
 * must fill the files before EncodeDesign() lays them out. EncodePack() stands apart and flattens
 * a JSON file.
 */
#include "bake/design/design_baker.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/design/csv.h"
#include "game/foundation/design/sheet_reader.h"

namespace vellora::bake {
namespace {

/// Calls `visit(path, sheet)` for every sheet in load order, with paths such as "Pets/Coin_Booster.csv".
void ForEachSheet(auto& files, auto&& visit) {
  files.Members([&](std::string_view folder, auto& file) {
    for (const std::string_view prefix : {"_File", "Vellora_"}) {
      // Both prefixes are tried in turn, so a name that carries one after the other loses both.
      if (folder.starts_with(prefix)) folder.remove_prefix(prefix.size());
    }
    file.Members([&](std::string_view name, auto& sheet) {
      visit(fmt::format("{}/{}.csv", folder, name.substr(std::string_view("_Sheet").size())), sheet);
    });
  });
}

template <class Row>
std::vector<std::string> ColumnsOf() {
  std::vector<std::string> columns;
  // A default row is visited just for its member names; these become the header that ReadCsv()
  // demands.
  Row().Members([&](std::string_view name, const auto&) { columns.emplace_back(name); });
  return columns;
}

bool ParseCell(const std::string& cell, std::string& text) {
  text = cell;
  return true;
}

bool ParseCell(const std::string& cell, auto& number) {
  const char* end = cell.data() + cell.size();
  const auto result = std::from_chars(cell.data(), end, number);
  // The whole cell must be used up, so "7x" and an empty cell fail. std::from_chars also accepts
  // "inf" and "nan", which the last test refuses.
  return result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

template <class Row>
void ReadSheet(const std::filesystem::path& file, design::Sheet<Row>& sheet) {
  std::vector<Row> rows;
  for (const CsvLine& line : ReadCsv(file, ColumnsOf<Row>())) {
    // Advances in step with the row's members. ReadCsv() has made sure that there is one cell for
    // each.
    auto cell = line.cells.begin();
    rows.emplace_back().Members([&](std::string_view column, auto& value) {
      if (!ParseCell(*cell, value)) {
        throw TableError(fmt::format("{}:{}: \"{}\" is no value for {}", file.string(), line.number, *cell, column));
      }
      ++cell;
    });
  }
  // Reached only when all lines have parsed, so an error leaves the sheet as it was.
  sheet.Assign(std::move(rows));
}

void WriteCell(ByteWriter& out, const std::string& text) {
  const int length = Utf16Length(text);
  if (!std::in_range<std::int16_t>(length)) throw TableError("a text is too long: " + text.substr(0, 40));
  // The prefix counts UTF-16 units while the bytes that follow are UTF-8: é is written as length 1
  // and two bytes.
  out.Write(static_cast<std::int16_t>(length));
  out.bytes += text;
}

void WriteCell(ByteWriter& out, auto number) { out.Write(number); }

}  // namespace

design::DesignFiles ReadDesign(const std::filesystem::path& folder) {
  design::DesignFiles files;
  ForEachSheet(files, [&](const std::string& path, auto& sheet) { ReadSheet(folder / path, sheet); });
  return files;
}

std::string EncodeDesign(const design::DesignFiles& files) {
  ByteWriter out;
  std::string previous;
  ForEachSheet(files, [&]<class Row>(const std::string& path, const design::Sheet<Row>& sheet) {
    // What is written so far belongs to the sheets before this one, so an overrun is blamed on
    // `previous`. With 412 bytes written and a start at 400, that sheet is 12 too long.
    const auto excess = std::ssize(out.bytes) - sheet.beginByte;
    if (excess > 0) throw TableError(fmt::format("{}: {} bytes too long for its place in the asset", previous, excess));
    previous = path;

    // Fills the gap up to the sheet's start with zeros. The check above keeps this from cutting
    // data off.
    out.bytes.resize(sheet.beginByte);
    out.Write(static_cast<int>(ColumnsOf<Row>().size()));
    out.Write(sheet.totalData);
    for (const Row& row : sheet) row.Members([&](std::string_view, const auto& value) { WriteCell(out, value); });
  });
  return out.bytes;
}

std::string EncodePack(const std::filesystem::path& source) {
  try {
    auto pack = nlohmann::ordered_json::parse(ReadWhole(source));
    for (auto& entry : pack) {
      // Nested objects and arrays become strings of JSON text, while plain values stay as they
      // are. Only the top level is visited; deeper levels are part of that text.
      if (entry.is_structured()) entry = entry.dump();
    }
    return pack.dump();
  } catch (const nlohmann::json::exception& error) {
    // Turns the library's errors into TableError, so that callers get the file's name and have one
    // type to catch.
    throw TableError(fmt::format("{}: {}", source.string(), error.what()));
  }
}

}  // namespace vellora::bake
