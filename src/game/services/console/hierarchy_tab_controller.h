// The console's hierarchy tab: a filter, the list, and the components of the object that is chosen.
#pragma once

#include <cstddef>
#include <string>

#include "game/services/console/hierarchy_control.h"

namespace vellora {

class HierarchyTabController {
 public:
  static constexpr std::size_t MaxLength = 2600;

  static std::string Describe(const HierarchyEntry& entry);

  void OnShown();
  void Build();

 private:
  void BuildFilter();
  void BuildList();

  HierarchyControl _list;
  bool _filtering = false;
  char _filterText[128] = "";
  int _framesUntilScroll = 3;  // The list knows its length only once it has been laid out.
};

}  // namespace vellora
