// The row of dots that says which page is shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class PageListControl : public Component {
 public:
  // Makes `num` dots unless there are some already, and lights one.
  void Init(int num, int page);
  // The same after dropping the old dots.
  void InitNew(int num, int page);
  void SetPage(int page);

 protected:
  void Bind(Binder& bind) override;

 private:
  std::string _page;  // the template of a dot
  std::vector<Ref<ui::Image>> _listPage;
};

}  // namespace vellora
