#include "engine/io/json_record.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace vellora::JsonRecord {
namespace {

// Builds the tree in one pass, in time linear in the text. The library's own tree builder with a callback rescans a
// parent at every closing brace, and the ordered objects look a name up member by member, both quadratic in an outside
// text of many small objects or of many names.
//
// Copying and printing a tree recurse, so an outside text must not be able to make a bottomless one: a container is
// refused before it is built when kMaxDepth containers are open around it. The parser itself does not recurse.
class TreeBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Json Take() { return std::move(_root); }

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(number_integer_t value) { return Put(value); }
  bool number_unsigned(number_unsigned_t value) { return Put(value); }
  bool number_float(number_float_t value, const string_t&) { return Put(value); }
  bool string(string_t& value) { return Put(std::move(value)); }
  // JSON text holds no binary values.
  bool binary(binary_t&) { return Put(nullptr); }

  bool start_object(std::size_t) { return Open(Json(Json::value_t::object)); }
  bool start_array(std::size_t) { return Open(Json(Json::value_t::array)); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // A name given twice keeps its first place and its last value, as the library's own reading does.
  bool key(string_t& name) {
    OpenContainer& object = _open.back();
    auto& members = static_cast<Json::object_t::Container&>(*object.json->get_ptr<Json::object_t*>());
    std::size_t place = members.size();
    if (members.size() < kIndexedFrom) {
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].first == name) place = i;
      }
    } else {
      if (object.slots.size() < 2 * (members.size() + 1)) Index(object, members);
      std::size_t slot = Slot(object, name);
      for (; object.slots[slot] != 0; slot = (slot + 1) & (object.slots.size() - 1)) {
        if (members[object.slots[slot] - 1].first == name) break;
      }
      if (object.slots[slot] != 0)
        place = object.slots[slot] - 1;
      else
        object.slots[slot] = members.size() + 1;
    }
    if (place == members.size()) members.emplace_back(std::move(name), nullptr);
    _member = &members[place].second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonError(error.what());
  }

 private:
  // Objects of more members than this find a name by a table rather than by looking at each.
  static constexpr std::size_t kIndexedFrom = 16;

  struct OpenContainer {
    Json* json;
    // An open table of the places of an object's members, plus one; 0 is free. It is at most half full, and its size a
    // power of two. The names stay in the object, which may move them.
    std::vector<std::size_t> slots = {};
  };

  static std::size_t Slot(const OpenContainer& object, std::string_view name) {
    return std::hash<std::string_view>{}(name) & (object.slots.size() - 1);
  }

  // Makes the table twice as large, or more, and puts every member in it again.
  static void Index(OpenContainer& object, const Json::object_t::Container& members) {
    std::size_t size = std::max<std::size_t>(object.slots.size() * 2, 64);
    while (size < 2 * (members.size() + 1)) size *= 2;
    object.slots.assign(size, 0);
    for (std::size_t place = 0; place < members.size(); ++place) {
      std::size_t slot = Slot(object, members[place].first);
      while (object.slots[slot] != 0) slot = (slot + 1) & (size - 1);
      object.slots[slot] = place + 1;
    }
  }

  // Where the next value goes: the root, the member just named, or the end of the open array.
  Json* Place(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
      return &_root;
    }
    Json& container = *_open.back().json;
    if (container.is_array()) {
      container.get_ptr<Json::array_t*>()->push_back(std::move(value));
      return &container.get_ptr<Json::array_t*>()->back();
    }
    *_member = std::move(value);
    return _member;
  }

  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json container) {
    if (_open.size() >= static_cast<std::size_t>(kMaxDepth)) throw JsonError("nested too deeply");
    // A container holds still while it is open: nothing is added to the one around it until it closes.
    _open.push_back({Place(std::move(container)), {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json _root;
  std::vector<OpenContainer> _open;
  Json* _member = nullptr;
};

}  // namespace

Json Parse(std::string_view text) {
  TreeBuilder builder;
  try {
    Json::sax_parse(text, &builder);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
  return builder.Take();
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace vellora::JsonRecord
