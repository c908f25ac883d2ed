/*
 * Looks up an entry by name among the root's direct children: the first match wins, and deeper
 * elements are not searched.
 */
#include "engine/render/catalogue.h"

#include <fmt/format.h>

namespace vellora {

const Markup& FindEntry(const std::string& file, std::string_view name) {
  const Markup& root = Markup::Load(file);
  for (const Markup& entry : root.children) {
    const std::string* entryName = entry.Find("name");
    if (entryName && *entryName == name) return entry;
  }
  root.Fail(fmt::format("there is no entry called \"{}\"", name));
}

}  // namespace vellora
