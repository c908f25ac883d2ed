// Reads sheets from the bytes of the design asset.
//
// A sheet is its column count and its row count, then the rows, with no padding. Numbers are 32 bits, little-endian.
// A text is a 16-bit length, counted in UTF-16 code units, and then its UTF-8 bytes.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/io/byte_stream.h"
#include "game/foundation/design/sheet.h"

namespace vellora::design {

/// Runs `load`, and puts `where` before what a damaged table throws.
template <class Load>
void NamingWhere(std::string_view where, Load&& load) {
  try {
    load();
  } catch (const DataError& error) {
    throw DataError(fmt::format("{}{}", where, error.what()));
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format("{}{}", where, error.what()));
  }
}

/// Malformed UTF-8 reads as U+FFFD.
std::string ReadSheetText(ByteReader& reader);

template <class Row>
void Sheet<Row>::Load(std::string_view asset) {
  if (totalData != 0) return;
  ByteReader reader(asset);
  reader.Take(beginByte);
  const int columnCount = reader.Read<int>();
  const int rowCount = reader.Read<int>();

  if (rowCount > 0) {
    const std::size_t room = std::is_empty_v<Row> ? asset.size() : reader.Rest().size();
    if (static_cast<std::size_t>(rowCount) > room) throw DataError("a sheet has more rows than the data can hold");
    std::vector<Row> rows(rowCount);
    for (Row& row : rows) {
      row.Members([&]<class Column>(std::string_view, Column& column) {
        if constexpr (std::is_same_v<Column, std::string>) {
          column = ReadSheetText(reader);
        } else {
          column = reader.Read<Column>();
        }
      });
    }
    Assign(std::move(rows));
  }
  // Last, so that a sheet that failed half-way does not count as loaded.
  totalAtribute = columnCount;
  totalData = rowCount;
}

template <class Row>
void Sheet<Row>::Assign(std::vector<Row> rows) {
  const auto kept = std::make_shared<std::vector<Row>>(std::move(rows));
  totalData = static_cast<int>(kept->size());
  _propertyDetail = {kept->data(), totalData};
  _storage = kept;
}

template <class Row>
void Sheet<Row>::UnLoad() {
  *this = Sheet(beginByte);
}

template <class File>
void ClassFile<File>::Load(std::string_view asset) {
  // The error names the sheet as its table under content/design is named.
  static_cast<File*>(this)->Members([&](std::string_view sheetName, auto& sheet) {
    NamingWhere(fmt::format("{}: ", sheetName.substr(sheetName.starts_with("_Sheet") ? 6 : 0)),
                [&] { sheet.Load(asset); });
  });
}

template <class File>
void ClassFile<File>::UnLoad() {
  static_cast<File*>(this)->Members([](std::string_view, auto& sheet) { sheet.UnLoad(); });
}

}  // namespace vellora::design
