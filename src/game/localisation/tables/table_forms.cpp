/*
 * Turns the binary and the JSON form of the localisation files into the same tables. Lists that
 * belong together are filled in step, so a position found in a name index also fits the matching
 * list of attributes or languages. The meta readers fill the caller's table as they go, and what
 * was read before an exception stays in it.
 */
#include "game/localisation/tables/table_forms.h"

#include <algorithm>
#include <utility>

#include "engine/io/byte_stream.h"
#include "engine/io/json_record.h"

namespace vellora::localisation {
namespace {

std::vector<std::string> ReadTexts(ByteReader& reader, int count) {
  std::vector<std::string> texts;
  // A negative count would turn into a huge size in reserve. Raised to 0 it yields an empty list,
  // as the loop does not run either.
  texts.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) texts.push_back(reader.ReadText());
  return texts;
}

void AddLanguage(MetaTable& meta, TextLanguage language) {
  // Comes first, while the type is still there to copy, and so that a repeated type throws before
  // the list of languages grows.
  meta._languageIndices.Add(language.Type);
  meta._languages.push_back(std::move(language));
}

/// Unlike the save, these files have no optional members.
template <class T>
T Required(const JsonRecord::Json& object, const char* name) {
  T value;
  JsonRecord::Read(object.at(name), value);
  return value;
}

}  // namespace

void NameIndex::Add(std::string name) {
  if (_positions.contains(name)) throw DataError("the name " + name + " occurs twice");
  const int position = Count();
  _positions.emplace(std::move(name), position);
}

int NameIndex::Find(std::string_view name) const {
  const auto found = _positions.find(name);
  return found == _positions.end() ? -1 : found->second;
}

// Counts are 32 bits; a text is its length in groups of seven bits, then its UTF-8 bytes.
void ReadBinaryMeta(std::string_view bytes, MetaTable& meta) {
  ByteReader reader(bytes);
  const int attributeCount = reader.ReadCount();
  for (int i = 0; i < attributeCount; ++i) meta._languageAttributeIndices.Add(reader.ReadText());

  for (int remaining = reader.ReadCount(); remaining > 0; --remaining) {
    meta._textIndices.Add(reader.ReadText());
    meta._textAttributes.push_back(reader.ReadText());
  }
  for (int remaining = reader.ReadCount(); remaining > 0; --remaining) {
    // Braces fix the evaluation from left to right, so the type is read from the stream before the
    // attributes that follow it.
    AddLanguage(meta, {reader.ReadText(), ReadTexts(reader, attributeCount)});
  }
}

void ReadJsonMeta(std::string_view text, MetaTable& meta) {
  using Names = std::vector<std::string>;
  const JsonRecord::Json file = JsonRecord::Parse(text);
  for (std::string& name : Required<Names>(file, "language_attributes"))
    meta._languageAttributeIndices.Add(std::move(name));

  const auto attributes = Required<Names>(file, "attribute");
  for (std::string& name : Required<Names>(file, "attributes_name")) {
    meta._textIndices.Add(std::move(name));
    // The number of attributes so far is the position of the name just added; at throws when the
    // file has fewer attributes than names.
    meta._textAttributes.push_back(attributes.at(meta._textAttributes.size()));
  }

  const std::size_t attributeCount = meta._languageAttributeIndices.Count();
  for (const TextLanguage& language : Required<std::vector<TextLanguage>>(file, "language")) {
    AddLanguage(meta, language);
    // Checked after the language was added, so it stays in the table with the attributes it has.
    // Surplus attributes pass.
    if (language.listText.size() < attributeCount)
      throw DataError("the language " + language.Type + " lacks an attribute");
  }
}

std::vector<std::string> ReadBinaryTexts(std::string_view bytes) {
  ByteReader reader(bytes);
  return ReadTexts(reader, reader.ReadCount());
}

std::vector<std::string> ReadJsonTexts(std::string_view text) {
  return Required<std::vector<std::string>>(JsonRecord::Parse(text), "listText");
}

}  // namespace vellora::localisation
