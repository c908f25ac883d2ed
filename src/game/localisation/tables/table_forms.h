// The localisation tables, and the two file forms that carry them.
//
// The meta table lists the languages and the names of the texts; a language file holds its texts in the same order.
// Every reader throws on a fault, and leaves what it had read by then in place.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/members.h"

namespace vellora::localisation {

/// Positions by name.
class NameIndex {
 public:
  /// Gives the name the next position. Throws when it has one already.
  void Add(std::string name);
  /// -1 for an unknown name.
  int Find(std::string_view name) const;
  int Count() const { return static_cast<int>(_positions.size()); }

 private:
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, int, Hash, std::equal_to<>> _positions;
};

/// In the meta file, a language and the values of its attributes; as a language file, its texts.
struct TextLanguage {
  std::string Type;
  std::vector<std::string> listText;

  VELLORA_MEMBERS(Type, listText)
};

/// The JSON form of the meta file.
struct TextMeta {
  std::vector<std::string> language_attributes;
  std::vector<std::string> attributes_name;  // of the texts
  std::vector<std::string> attribute;        // one for each text
  std::vector<TextLanguage> language;

  VELLORA_MEMBERS(language_attributes, attributes_name, attribute, language)
};

struct MetaTable {
  std::vector<TextLanguage> _languages;
  NameIndex _languageIndices;
  NameIndex _languageAttributeIndices;
  NameIndex _textIndices;
  std::vector<std::string> _textAttributes;
};

void ReadBinaryMeta(std::string_view bytes, MetaTable& meta);
void ReadJsonMeta(std::string_view text, MetaTable& meta);
std::vector<std::string> ReadBinaryTexts(std::string_view bytes);
std::vector<std::string> ReadJsonTexts(std::string_view text);

}  // namespace vellora::localisation
