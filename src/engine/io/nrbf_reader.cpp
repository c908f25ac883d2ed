/*
 * Turns an MS-NRBF stream into a tree of Values in two passes. Stream first reads the records into
 * _objects, a table by id whose slots hold either a value or the id of another object, because a
 * reference may come before its target. Once the End record is met, Resolve starts at the root id
 * and copies what it reaches into Instances and Arrays, so an object that is referenced twice
 * appears twice in the tree. Both passes draw on one budget through Spend and both stop at
 * kMaxDepth.
 */
#include <map>
#include <memory>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_format.h"

namespace vellora::nrbf {
namespace {

// Applies to objects nested inside one another while reading, and again to the chain of references
// followed while resolving.
constexpr int kMaxDepth = 32;
constexpr int kMaxRank = 32;
// Runs of nulls, shared class descriptions and repeated references let a small stream stand for a huge tree.
constexpr std::size_t kMaxTreeBytes = std::size_t{64} << 20;

// A value as the stream has it: either the thing itself, or the id of an object that may not have been read yet.
struct Slot {
  // Stays null while `reference` is set; Resolve then ignores it.
  Value value;
  std::optional<int> reference = {};
};

struct ClassDescription {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<Type> memberTypes;
};

// The fields that are filled tell what the object is: an item type makes it an array, a
// description an instance, and neither a string. Resolve tests them in that order.
struct StreamObject {
  std::shared_ptr<const ClassDescription> description;  // of an instance
  std::optional<Type> itemType;                         // of an array
  std::vector<std::int32_t> lengths, lowerBounds;       // of an array that is not plain
  std::string text;                                     // of a string
  std::vector<Slot> slots;
};

class Reader {
 public:
  Reader(std::string_view bytes, const std::function<bool(std::string_view)>& accept, const MemberTypes& memberTypes)
      : _in(bytes), _accept(accept), _memberTypes(memberTypes) {}

  Value Stream() {
    if (_in.Read<Record>() != Record::Header) throw DataError("not an object stream");
    const int rootId = _in.Read<int>();
    _in.Read<int>();  // the id of its headers
    if (_in.Read<int>() != 1 || _in.Read<int>() != 0) throw DataError("unknown stream version");
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);
    // References can be followed only now, as an object may point to one that comes later in the
    // stream.
    return Resolve(rootId, 0);
  }

 private:
  // The total never goes down, so reading and resolving together must stay within the limit.
  // Charge before allocating, so that a huge count throws instead of taking the memory.
  void Spend(std::size_t bytes) {
    _spent += bytes;
    if (_spent > kMaxTreeBytes) throw DataError("the stream is too large");
  }

  // A library record may stand in front of any other, even between the members of an instance. Its
  // id and name are read only to get past them.
  Record NextRecord() {
    for (;;) {
      const auto record = _in.Read<Record>();
      if (record != Record::Library) return record;
      _in.Read<int>();
      _in.ReadText();
    }
  }

  // Returns the object's id.
  int ReadObject(Record record, int depth) {
    if (depth > kMaxDepth) throw DataError("the stream is nested too deeply");
    const int id = _in.Read<int>();
    // The entry is made before its content is read, so an object nested inside this one that
    // repeats the id is caught too.
    const auto [entry, isNew] = _objects.try_emplace(id);
    if (!isNew) throw DataError("an object id is used twice");
    Spend(sizeof(StreamObject));

    StreamObject& object = entry->second;
    switch (record) {
      case Record::String:
        object.text = _in.ReadText();
        break;
      case Record::ClassWithId:
      case Record::SystemClassWithMembers:
      case Record::ClassWithMembers:
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        ReadInstance(record, object, depth);
        break;
      case Record::PrimitiveArray:
      case Record::ObjectArray:
      case Record::StringArray:
      case Record::BinaryArray:
        ReadArray(record, object, depth);
        break;
      default:
        throw DataError("unsupported record");
    }
    return id;
  }

  void ReadInstance(Record record, StreamObject& object, int depth) {
    if (record == Record::ClassWithId) {
      // The second id names an earlier object of the same class, whose description is shared. If
      // that object is a string or an array it has none, and the check below throws.
      object.description = Find(_in.Read<int>()).description;
    } else {
      object.description = ReadDescription(record == Record::SystemClassWithMembersAndTypes ||
                                           record == Record::ClassWithMembersAndTypes);
    }
    if (!object.description) throw DataError("a class is not described");
    if (record == Record::ClassWithMembersAndTypes || record == Record::ClassWithMembers) _in.Read<int>();  // library
    // The loop goes by the slots filled, since one record can fill several: in a class of three
    // members, a run of two nulls leaves the third type as the next to read.
    const std::vector<Type>& types = object.description->memberTypes;
    while (object.slots.size() < types.size()) ReadSlots(types[object.slots.size()], types.size(), object.slots, depth);
  }

  // Without them, the member types are those of the class as the reader knows it.
  std::shared_ptr<const ClassDescription> ReadDescription(bool withTypes) {
    auto description = std::make_shared<ClassDescription>();
    description->name = _in.ReadText();
    // Asked before any member is read, so a refused class stops the stream here.
    if (!_accept(description->name)) throw DataError("the stream holds a class that does not belong in it");
    const int count = _in.ReadCount();
    Spend(count * sizeof(Member));
    for (int i = 0; i < count; ++i) description->memberNames.push_back(_in.ReadText());
    if (!withTypes) {
      for (const std::string& member : description->memberNames) {
        description->memberTypes.push_back(KnownType(*description, member));
      }
      return description;
    }
    // The stream gives the kinds of all members first and their details after that, in the same
    // order, so this takes two loops.
    for (int i = 0; i < count; ++i) description->memberTypes.push_back({_in.Read<Type::Kind>()});
    for (Type& type : description->memberTypes) ReadTypeDetail(type);
    return description;
  }

  Type KnownType(const ClassDescription& description, std::string_view member) const {
    // Without a `memberTypes` function no class is known, and the first member without a type
    // throws.
    const std::optional<Type> type = _memberTypes ? _memberTypes(description.name, member) : std::nullopt;
    if (!type) throw DataError("the stream holds a class without member types that is not known");
    return *type;
  }

  void ReadTypeDetail(Type& type) {
    using Kind = Type::Kind;
    // The kind is a raw byte from the stream, so it is checked before it decides what to read
    // next. Kinds not named below have no details.
    if (type.kind > Kind::PrimitiveArray) throw DataError("unknown member type");
    if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) type.primitive = _in.Read<Primitive>();
    if (type.kind == Kind::SystemClass || type.kind == Kind::Class) type.className = _in.ReadText();
    if (type.kind == Kind::Class) _in.Read<int>();  // its library
  }

  // Only a BinaryArray states its shape and item kind. The other records imply the kind, an
  // ObjectArray by keeping the default of Object, while a PrimitiveArray still has its primitive
  // read by ReadTypeDetail. No room is reserved for `length`, which is not proven until the slots
  // have been read.
  void ReadArray(Record record, StreamObject& object, int depth) {
    const std::size_t length = record == Record::BinaryArray ? ReadShape(object) : _in.Read<std::uint32_t>();
    Type& type = object.itemType.emplace();
    if (record == Record::BinaryArray) type.kind = _in.Read<Type::Kind>();
    if (record == Record::PrimitiveArray) type.kind = Type::Kind::Primitive;
    if (record == Record::StringArray) type.kind = Type::Kind::String;
    ReadTypeDetail(type);
    while (object.slots.size() < length) ReadSlots(type, length, object.slots, depth);
  }

  // Returns the number of items, all dimensions together.
  std::size_t ReadShape(StreamObject& object) {
    const auto shape = _in.Read<ArrayShape>();
    const int rank = _in.Read<int>();
    if (shape > ArrayShape::RectangularOffset || rank < 1 || rank > kMaxRank) throw DataError("unknown shape of array");
    std::size_t count = 1;
    for (int i = 0; i < rank; ++i) {
      const auto length = _in.Read<std::int32_t>();
      if (length < 0) throw DataError("an array's length is negative");
      // Dividing the limit keeps the product from wrapping round: lengths 3 and 4 give a count of
      // 12, and a product beyond the budget throws before it is formed. A length of 0 skips the
      // test, which would divide by it, and makes the whole count 0.
      if (length > 0 && count > kMaxTreeBytes / sizeof(Slot) / length) throw DataError("the stream is too large");
      count *= length;
      object.lengths.push_back(length);
    }
    // The offset shapes are the last three of ArrayShape. Their first indexes follow after all the
    // lengths.
    const bool offset = shape >= ArrayShape::SingleOffset;
    for (int i = 0; i < rank; ++i) object.lowerBounds.push_back(offset ? _in.Read<std::int32_t>() : 0);
    // One dimension from 0 is a plain array, which is marked by empty lists. One that starts at 5
    // keeps both.
    if (rank == 1 && object.lowerBounds[0] == 0) {
      object.lengths.clear();
      object.lowerBounds.clear();
    }
    return count;
  }

  // Appends one slot, or a run of nulls that must not take `slots` past `limit`.
  void ReadSlots(const Type& type, std::size_t limit, std::vector<Slot>& slots, int depth) {
    Spend(sizeof(Slot));
    // A primitive of declared type has no record byte in front of it, so NextRecord must not be
    // called for it.
    if (type.kind == Type::Kind::Primitive) return slots.push_back({ReadPrimitive(type.primitive)});

    std::size_t nulls = 1;
    switch (const Record record = NextRecord()) {
      case Record::Null:
        break;
      case Record::FewNulls:
        nulls = _in.Read<std::uint8_t>();
        break;
      case Record::ManyNulls:
        nulls = _in.Read<std::uint32_t>();
        break;
      case Record::TypedPrimitive:
        return slots.push_back({ReadPrimitive(_in.Read<Primitive>())});
      case Record::Reference:
        return slots.push_back({{}, _in.Read<int>()});
      default:
        // An object written in place is kept by its id, just like a reference, so Resolve has one
        // case for both.
        return slots.push_back({{}, ReadObject(record, depth + 1)});
    }
    // The subtraction cannot wrap, as the callers loop only while there are fewer slots than
    // `limit`. With 3 members and 2 filled, a run of 1 passes and a run of 2 throws.
    if (nulls > limit - slots.size()) throw DataError("too many nulls");
    Spend(nulls * sizeof(Slot));
    slots.resize(slots.size() + nulls);
  }

  template <class T>
  Value ReadInteger() {
    // The braces allow only widening that loses nothing, so UInt64 would not compile here and has
    // a case of its own.
    return {std::int64_t{_in.Read<T>()}};
  }

  Value ReadPrimitive(Primitive type) {
    switch (type) {
      case Primitive::Boolean:
        return {_in.Read<std::uint8_t>() != 0};
      case Primitive::Byte:
        return ReadInteger<std::uint8_t>();
      case Primitive::SByte:
        return ReadInteger<std::int8_t>();
      case Primitive::Int16:
        return ReadInteger<std::int16_t>();
      case Primitive::UInt16:
        return ReadInteger<std::uint16_t>();
      case Primitive::Int32:
        return ReadInteger<std::int32_t>();
      case Primitive::UInt32:
        return ReadInteger<std::uint32_t>();
      case Primitive::Int64:
      case Primitive::TimeSpan:
        return ReadInteger<std::int64_t>();
      case Primitive::UInt64:
        return {_in.Read<std::uint64_t>()};
      case Primitive::Single:
        return {double{_in.Read<float>()}};
      case Primitive::Double:
        return {_in.Read<double>()};
      case Primitive::Char:
        return {ReadCharacter()};
      // A decimal is written as text and is kept so, as a string.
      case Primitive::Decimal:
        return {_in.ReadText()};
      case Primitive::DateTime:
        return {ReadDate()};
      default:
        throw DataError("unsupported type of number");
    }
  }

  // A character is one UTF-16 unit, written in UTF-8: one to three bytes.
  std::string ReadCharacter() {
    const auto lead = _in.Read<std::uint8_t>();
    // Bytes 0x80 to 0xBF only continue a character, and 0xF0 upwards would begin one too large for
    // a single UTF-16 unit; both give -1. For C3 A9 the lead 0xC3 asks for one more byte, and 0xA9
    // passes the test below because its top bits are 10.
    const int more = lead < 0x80 ? 0 : lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : -1;
    if (more < 0) throw DataError("a character is malformed");
    std::string character(1, static_cast<char>(lead));
    for (const unsigned char next : _in.Take(more)) {
      if ((next & 0xC0) != 0x80) throw DataError("a character is malformed");
      character += static_cast<char>(next);
    }
    return character;
  }

  // Every date is held in local time.
  DateTime ReadDate() {
    const auto bits = _in.Read<std::uint64_t>();
    const auto ticks = static_cast<std::int64_t>(bits & kDateTicksMask);
    // The mask leaves 62 bits, so the ticks cannot be negative and only the upper end needs a
    // test.
    if (ticks > DateTime::kMaxTicks) throw DataError("a date is out of range");
    // Must come before the UTC test: the third value, for the repeated hour, has both bits set and
    // is still local.
    if (bits & kLocalDateBit) return DateTime::FromTicks(ticks, true);
    if (bits & kUtcDateBit) return DateTime::FromUtcTicks(ticks);
    return DateTime::FromTicks(ticks);
  }

  const StreamObject& Find(int id) const {
    const auto found = _objects.find(id);
    if (found == _objects.end()) throw DataError("an object is missing");
    return found->second;
  }

  Value Resolve(const Slot& slot, int depth) {
    const auto* text = std::get_if<std::string>(&slot.value.data);
    // Charged at each visit and not once for each object, since every reference to an object makes
    // another copy of it.
    Spend(sizeof(Member) + (text ? text->size() : 0));
    return slot.reference ? Resolve(*slot.reference, depth + 1) : slot.value;
  }

  Value Resolve(int id, int depth) {
    // Visited objects are not marked, so this limit is what ends a cycle: an object that holds
    // itself is entered at depths 0 to 32 and throws at 33.
    if (depth > kMaxDepth) throw DataError("the objects form a cycle or too long a chain");
    const StreamObject& object = Find(id);
    if (object.itemType) {
      Spend(object.itemType->className.size());
      Array array{*object.itemType, {}, object.lengths, object.lowerBounds};
      for (const Slot& slot : object.slots) array.items.push_back(Resolve(slot, depth));
      return {std::move(array)};
    }
    if (const auto& description = object.description) {
      Spend(description->name.size());
      Instance instance{description->name, {}};
      // ReadInstance fills exactly one slot for each member type, so the three lists have the same
      // length.
      for (std::size_t i = 0; i < object.slots.size(); ++i) {
        Spend(description->memberNames[i].size() + description->memberTypes[i].className.size());
        instance.members.push_back(
            {description->memberNames[i], description->memberTypes[i], Resolve(object.slots[i], depth)});
      }
      return {std::move(instance)};
    }
    Spend(object.text.size());
    return {object.text};
  }

  ByteReader _in;
  const std::function<bool(std::string_view)>& _accept;
  const MemberTypes& _memberTypes;
  // Must keep its entries in place, as std::map does: ReadObject holds a reference to one while
  // nested objects are being added.
  std::map<int, StreamObject> _objects;
  std::size_t _spent = 0;
};

}  // namespace

const Value* Instance::Find(std::string_view name) const {
  // If a name occurs twice, the first one counts.
  for (const Member& member : members) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

Value Read(std::string_view bytes, const std::function<bool(std::string_view)>& accept,
           const MemberTypes& memberTypes) {
  return Reader(bytes, accept, memberTypes).Stream();
}

}  // namespace vellora::nrbf
