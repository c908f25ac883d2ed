// One table of the design asset. Nearly every file sees all 88 of them, so this stays free of containers.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/io/members.h"

namespace vellora::design {

/// The rows of a sheet. Every access is checked.
template <class Row>
class Rows {
 public:
  Rows() = default;
  Rows(Row* first, int count) : _first(first), _count(count) {}

  Row& at(int index) const {
    if (index < 0 || index >= _count) throw std::out_of_range("no such row in a design sheet");
    return _first[index];
  }
  Row& operator[](int index) const { return at(index); }
  int size() const { return _count; }
  bool empty() const { return _count == 0; }
  Row* begin() const { return _first; }
  Row* end() const { return _first + _count; }

 private:
  Row* _first = nullptr;
  int _count = 0;
};

struct ClassSheet {
  explicit ClassSheet(int begin) : beginByte(begin) {}

  int beginByte;
  int totalAtribute = 0;  // columns, as the asset states them
  int totalData = 0;      // rows; a sheet counts as loaded when this is not 0

 protected:
  std::shared_ptr<void> _storage;
};

/// `sheet[i]` is row i, and a range-for walks the rows.
template <class Row>
struct Sheet : ClassSheet {
  using PropertyDetail = Row;
  using ClassSheet::ClassSheet;

  Rows<Row> _propertyDetail;

  const Row& operator[](int index) const { return _propertyDetail.at(index); }
  const Row* begin() const { return _propertyDetail.begin(); }
  const Row* end() const { return _propertyDetail.end(); }

  // Defined in sheet_reader.h.
  void Load(std::string_view asset);
  void Assign(std::vector<Row> rows);
  void UnLoad();
};

/// A workbook: the sheets that `File` lists as its members.
template <class File>
struct ClassFile {  // NOLINT(bugprone-crtp-constructor-accessibility): the workbooks are plain aggregates
  // Defined in sheet_reader.h.
  void Load(std::string_view asset);
  void UnLoad();
};

/// The row of a sheet without columns.
struct EmptyRow {
  void Members(auto&&) const {}
};

}  // namespace vellora::design
