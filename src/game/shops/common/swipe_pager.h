// Pages that a swipe or an arrow turns, with their dots. The store, the promos, the boosts, the upgrades and the relic
// gallery each have one.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class PageListControl;

class SwipePager : public Component {
 public:
  // Shows the first page at rest.
  void Rewind();
  void SwitchPage(int page);
  int CurrentPage() const { return _currentPage; }

  // For pages that are built anew at each visit.
  void ClearPages();
  Object& AddPage(std::string_view path);

 protected:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnAfterFrame() override;

 private:
  void Turn(int step);
  void ShowPosition();
  Routine InPage(int page);

  Ref<Object> _holder, _previous, _next;
  std::vector<Ref<Object>> _listPage;
  Ref<PageListControl> _pageList;
  RoutineHandle _entering;
  int _currentPage = 0;
  bool _isPlayEffect = false;
};

}  // namespace vellora
