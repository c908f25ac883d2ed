// One page of the relic gallery, and one entry on it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class RelicItem : public Component {
 public:
  void Show(int relic);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Text> _strValue, _strPercent;
  Ref<ui::Image> _model, _imgName, _icon;
  Ref<Object> _imgPer;
};

class RelicPage : public Component {
 public:
  RelicItem& InitRelicItem(Object& row, int relic);

  Ref<Object> GroupUp, GroupDown;

 protected:
  void Bind(Binder& bind) override;

 private:
  std::string _item;  // the template of an entry
};

}  // namespace vellora
