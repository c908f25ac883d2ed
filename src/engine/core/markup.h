// XML content, parsed once and with its shorthands expanded:
//
//   <Use template="path" .../>     the root of another file. Its attributes override the root's and its children are
//                                  appended; those that the root declares in params="a b=default" fill "$a" and "$b"
//                                  instead
//   <Repeat count="5">...</Repeat> its children five times, with "$i" from 0 and "$n" from 1; or each="x y z", with
//   "$item" style="a b"                    attribute defaults from <Style name="a" .../> of the theme; a style may have
//   a style
//   "$name" or "${name}"           a parameter, or a <Constant name="name" value="..."/> of the theme; "$$" is a "$"
//
// A default that no component reads is not an error, so one style can serve several kinds of element.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

// Something is wrong with a content file; the message names it.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Markup {
  struct Attribute {
    std::string name;
    std::string value;
    bool isDefault = false;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Markup> children;
  std::string file;
  int line = 0;
  // The root of a file, also where it was brought in by <Use>.
  bool isRoot = false;

  // The packaged file `path` + ".xml", looked for in each search folder. Throws ContentError. It is kept until Reset,
  // or until ForgetUnused finds that it has not been loaded since the last call: the pieces of road and the screens
  // that one run met need not stay for the next. A file that is forgotten is read again when next loaded, so a
  // caller keeps no element of it beyond the frame.
  static const Markup& Load(std::string_view path);
  static void ForgetUnused();
  static bool Exists(std::string_view path);
  static Markup Parse(std::string_view text, const std::string& fileName);

  static void SetSearchFolders(std::vector<std::string> folders);
  // Adds the constants and styles of a theme file, and of those it brings in by <Use>.
  static void LoadTheme(std::string_view path);
  // Throws ContentError when the theme has no such constant.
  static const std::string& Constant(std::string_view name);
  static void Reset();

  const std::string* Find(std::string_view attribute) const;
  [[noreturn]] void Fail(std::string_view message) const;
};

// Vectors are numbers separated by blanks or commas, and one number stands for all. A Vec4 may be "#rrggbb" or
// "#rrggbbaa".
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
template <class E>
requires std::is_enum_v<E>
bool ParseValue(std::string_view text, E& value) {
  int number = 0;
  if (!ParseValue(text, number)) return false;
  value = static_cast<E>(number);
  return true;
}
// The items of a list are separated by ";" when it has one, and by blanks otherwise.
std::vector<std::string_view> SplitList(std::string_view text);
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (std::string_view item : SplitList(text)) {
    T value{};
    if (!ParseValue(item, value)) return false;
    values.push_back(std::move(value));
  }
  return true;
}

// Reads the attributes of one element into typed fields.
class MarkupReader {
 public:
  // Hands a reader for `element` to `read`, and then fails if an attribute was left unread.
  static void Read(const Markup& element, const std::function<void(MarkupReader&)>& read);

  MarkupReader(const Markup& element, std::vector<bool>& used) : _element(element), _used(used) {}

  const Markup& Element() const { return _element; }
  bool Has(std::string_view name) const { return _element.Find(name) != nullptr; }

  // Without the attribute, `value` keeps its default and the result is false.
  template <class T>
  bool Field(std::string_view name, T& value) {
    const std::string* text = Take(name);
    if (text && !ParseValue(*text, value)) FailValue(name, *text);
    return text != nullptr;
  }
  template <class T>
  void RequiredField(std::string_view name, T& value) {
    if (!Field(name, value)) Fail("the attribute \"" + std::string(name) + "\" is missing");
  }
  // bind.Choice("align", _align, {{"left", Align::Left}, {"right", Align::Right}});
  template <class T>
  bool Choice(std::string_view name, T& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string* text = Take(name);
    if (!text) return false;
    for (const auto& [word, meaning] : choices) {
      if (word != *text) continue;
      value = meaning;
      return true;
    }
    FailValue(name, *text);
  }

  // The attribute's text, or null; it counts as read.
  const std::string* Take(std::string_view name);
  void FailIfUnread() const;
  [[noreturn]] void Fail(std::string_view message) const { _element.Fail(message); }

 private:
  [[noreturn]] void FailValue(std::string_view name, std::string_view text) const;

  const Markup& _element;
  std::vector<bool>& _used;
};

}  // namespace vellora
