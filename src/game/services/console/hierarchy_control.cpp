/*
 * Walks the object tree into a flat list of paths, which is rebuilt whole on a refresh or a
 * changed filter.
 */
#include "game/services/console/hierarchy_control.h"

#include <utility>

#include "engine/core/text.h"

namespace vellora {

std::string HierarchyEntry::PathPreview() const {
  // Cut by characters and not by bytes, so that no UTF-8 sequence is split.
  return EncodeUtf8(DecodeUtf8(HierarchyPath).substr(0, PreviewLength));
}

void HierarchyControl::SetFilter(const std::string& text) {
  if (std::exchange(filter, ToLower(text)) != ToLower(text)) Refresh();
}

void HierarchyControl::Refresh() {
  // The selection points into _entries, so it has to go before the entries do.
  _selected = nullptr;
  _entries.clear();
  Collect(Object::Root(), "");
}

void HierarchyControl::Collect(const Object& parent, const std::string& prefix) {
  for (Object* child : parent.Children()) {
    const std::string path = prefix + child->Name();
    // A path includes its parents' names, so a match on a parent brings in all that is below it.
    // Children are visited even when their parent does not match.
    if (ToLower(path).find(filter) != std::string::npos) _entries.push_back({path, child});
    Collect(*child, path + "/");
  }
}

}  // namespace vellora
