// Things that content defines once, several to a file, and that are asked for as "<file>/<name>".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/markup.h"

namespace vellora {

// The element of `file` whose name attribute is `name`. Throws ContentError.
const Markup& FindEntry(const std::string& file, std::string_view name);

template <typename T>
class Catalogue {
 public:
  using Read = T (*)(const Markup& entry);

  Catalogue(std::string folder, Read read) : _folder(std::move(folder)), _read(read) {}

  T* Find(std::string_view name) {
    auto found = _loaded.find(name);
    if (found == _loaded.end()) {
      const std::string path = _folder + '/' + std::string(name);
      const size_t slash = path.rfind('/');
      found = _loaded.emplace(name, _read(FindEntry(path.substr(0, slash), path.substr(slash + 1)))).first;
    }
    return &found->second;
  }

 private:
  std::string _folder;
  Read _read;
  std::map<std::string, T, std::less<>> _loaded;
};

// Reads an attribute that names an asset, and reports an unknown one with the file and line that asked for it.
template <typename Load>
void ReadAsset(MarkupReader& reader, std::string_view attribute, const Load& load) {
  const std::string* name = reader.Take(attribute);
  if (!name || name->empty()) return;
  try {
    load(*name);
  } catch (const std::exception& error) {
    reader.Fail(error.what());
  }
}

template <typename T, typename Find>
void ReadAsset(MarkupReader& reader, std::string_view attribute, T*& asset, const Find& find) {
  ReadAsset(reader, attribute, [&](const std::string& name) { asset = find(name); });
}

}  // namespace vellora
