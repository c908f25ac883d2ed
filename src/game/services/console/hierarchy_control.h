// Every object of the running scene by its path, for the console's hierarchy tab.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace vellora {

struct HierarchyEntry {
  static constexpr std::size_t PreviewLength = 180;
  std::string PathPreview() const;

  std::string HierarchyPath;
  Ref<Object> object;  // Paths repeat, so the path alone would not find it again.
};

class HierarchyControl {
 public:
  void Refresh();
  // Keeps the paths that contain the filter, in either case.
  void SetFilter(const std::string& text);
  const std::vector<HierarchyEntry>& Entries() const { return _entries; }

  const HierarchyEntry* Selected() const { return _selected; }
  void Select(std::size_t index) { _selected = &_entries.at(index); }

 private:
  void Collect(const Object& parent, const std::string& prefix);

  std::string filter;
  std::vector<HierarchyEntry> _entries;
  const HierarchyEntry* _selected = nullptr;
};

}  // namespace vellora
