/*
 * Serializes a tree of values into the .NET binary remoting format. Stream writes the header and
 * the library record, then empties a queue of objects, each written as an array or a class
 * instance. WriteValue emits strings, nulls and enumerations in place; for any other object it
 * writes a reference with a fresh id and queues the object, so the output runs breadth first. The
 * queue holds pointers into the caller's tree, which must stay unchanged until Stream returns.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_format.h"

namespace vellora::nrbf {
namespace {

constexpr int kRootId = 1;
constexpr int kLibraryId = 2;

// Objects are written one after another and refer to each other by id; enumerations are written in place.
class Writer {
 public:
  // Callable on a temporary alone, because it moves the bytes out and leaves ids and class
  // descriptions used up.
  std::string Stream(const Value& root) && {
    _out.Write(Record::Header);
    for (int field : {kRootId, -1, 1, 0}) _out.Write(field);  // root, no headers, version 1.0
    _out.Write(Record::Library);
    _out.Write(kLibraryId);
    _out.WriteText(kLibrary);

    // WriteArray and WriteInstance append to the queue while it is being drained, so the loop ends
    // when no written object has named a new one.
    for (_pending.emplace_back(kRootId, &root); !_pending.empty(); _pending.pop_front()) {
      const auto [id, value] = _pending.front();
      if (const auto* array = std::get_if<Array>(&value->data)) {
        WriteArray(id, *array);
      } else {
        // Nulls and strings are never queued by WriteValue, but the root skips that sorting and
        // must itself be an array or an instance.
        WriteInstance(id, value->As<Instance>());
      }
    }
    _out.Write(Record::End);
    return std::move(_out.bytes);
  }

 private:
  void Begin(Record record, int id) {
    _out.Write(record);
    _out.Write(id);
  }

  void WriteInstance(int id, const Instance& instance) {
    // emplace leaves an existing entry alone, so the map keeps the id of the first instance of a
    // class. If ids 3 and 4 share a class, 3 carries the full description and 4 just names 3.
    // Instances of one class must therefore have the same members in the same order.
    const auto [described, isNew] = _describedBy.emplace(instance.className, id);
    if (isNew) {
      DescribeClass(id, instance);
    } else {
      Begin(Record::ClassWithId, id);
      _out.Write(described->second);
    }
    for (const Member& member : instance.members) WriteValue(member.type, member.value);
  }

  void DescribeClass(int id, const Instance& instance) {
    const bool isSystem = instance.className.starts_with("System.");
    Begin(isSystem ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
    _out.WriteText(instance.className);
    _out.Write(static_cast<int>(instance.members.size()));
    // The layout goes by column: all names, then all kinds, then all details. Merging these loops
    // would break the format.
    for (const Member& member : instance.members) _out.WriteText(member.name);
    for (const Member& member : instance.members) _out.Write(member.type.kind);
    for (const Member& member : instance.members) WriteTypeDetail(member.type);
    if (!isSystem) _out.Write(kLibraryId);
  }

  // Kinds not named here have no detail, and nothing is written for them.
  void WriteTypeDetail(const Type& type) {
    using enum Type::Kind;
    if (type.kind == Primitive || type.kind == PrimitiveArray) _out.Write(type.primitive);
    if (type.kind == SystemClass || type.kind == Class) _out.WriteText(type.className);
    if (type.kind == Class) _out.Write(kLibraryId);
  }

  void WriteArray(int id, const Array& array) {
    const int length = static_cast<int>(array.items.size());
    const bool plain = array.lengths.empty();
    // One-dimensional arrays of primitives or strings have compact records of their own;
    // everything else takes the general record with a shape and an item type.
    if (plain && array.itemType.kind == Type::Kind::Primitive) {
      Begin(Record::PrimitiveArray, id);
      _out.Write(length);
      _out.Write(array.itemType.primitive);
    } else if (plain && array.itemType.kind == Type::Kind::String) {
      Begin(Record::StringArray, id);
      _out.Write(length);
    } else {
      Begin(Record::BinaryArray, id);
      WriteShape(plain ? std::vector{length} : array.lengths, array.lowerBounds, array.items.size());
      _out.Write(array.itemType.kind);
      WriteTypeDetail(array.itemType);
    }
    for (const Value& item : array.items) WriteValue(array.itemType, item);
  }

  void WriteShape(const std::vector<std::int32_t>& lengths, const std::vector<std::int32_t>& lowerBounds,
                  std::size_t items) {
    const bool offset = std::ranges::any_of(lowerBounds, [](std::int32_t first) { return first != 0; });
    // The lengths must multiply to the number of items: {2, 3} needs exactly 6. Lower bounds that
    // are all zero are left out, so {0, 0} gives Rectangular while {1, 0} gives RectangularOffset.
    std::size_t count = 1;
    for (const std::int32_t length : lengths) count *= length;
    if (count != items || (offset && lowerBounds.size() != lengths.size()))
      throw DataError("an array's shape is damaged");

    const bool single = lengths.size() == 1;
    _out.Write(single ? (offset ? ArrayShape::SingleOffset : ArrayShape::Single)
                      : (offset ? ArrayShape::RectangularOffset : ArrayShape::Rectangular));
    _out.Write(static_cast<int>(lengths.size()));
    for (const std::int32_t length : lengths) _out.Write(length);
    if (offset) {
      for (const std::int32_t first : lowerBounds) _out.Write(first);
    }
  }

  void WriteValue(const Type& type, const Value& value) {
    const auto* instance = std::get_if<Instance>(&value.data);
    // Primitives come first because their type is already declared by the class or array, so they
    // go out as bare bytes without a record.
    if (type.kind == Type::Kind::Primitive) {
      WritePrimitive(type.primitive, value);
    } else if (value.IsNull()) {
      _out.Write(Record::Null);
    } else if (const auto* text = std::get_if<std::string>(&value.data)) {
      Begin(Record::String, ++_lastId);
      _out.WriteText(*text);
    } else if (instance && instance->Find("value__")) {
      // The counter still advances, so from 5 this writes -6 and the next object gets 7.
      WriteInstance(-++_lastId, *instance);  // nothing refers to a negative id
    } else {
      Begin(Record::Reference, ++_lastId);
      _pending.emplace_back(_lastId, &value);
    }
  }

  void WritePrimitive(Primitive type, const Value& value) {
    switch (type) {
      case Primitive::Boolean:
        return _out.Write(value.As<bool>());
      case Primitive::Int32:
        return _out.Write(static_cast<std::int32_t>(value.As<std::int64_t>()));
      case Primitive::Int64:
        return _out.Write(value.As<std::int64_t>());
      case Primitive::UInt64:
        return _out.Write(value.As<std::uint64_t>());
      case Primitive::Single:
        return _out.Write(static_cast<float>(value.As<double>()));
      case Primitive::Double:
        return _out.Write(value.As<double>());
      case Primitive::DateTime: {
        const DateTime date = value.As<DateTime>();
        // The flag shares the 64 bits with the ticks.
        return _out.Write(static_cast<std::uint64_t>(date.Ticks()) | (date.CarriesOffset() ? kLocalDateBit : 0));
      }
      default:
        throw DataError("this type of number cannot be written");
    }
  }

  ByteWriter _out;
  // Ids are raised before use, so the first one handed out is 3, clear of the root and the
  // library.
  int _lastId = kLibraryId;
  std::deque<std::pair<int, const Value*>> _pending;
  std::map<std::string, int> _describedBy;
};

}  // namespace

std::string Write(const Value& root) { return Writer().Stream(root); }

}  // namespace vellora::nrbf
