// The row of one power-up: its levels, of which the next can be asked for. The dialog makes the sale.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/foundation/save/collection_records.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class SkillLvlInterface;

class UpgradeInterface : public Component {
 public:
  void LoadPower();
  void OnClickButtonLevel(int level);

  save::PowerUp::enumPowerUp _type{};
  int _lvlUpgrade = 0;  // the level that the open dialog asks about

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Text> _strName, _strDescrip;
  std::vector<Ref<SkillLvlInterface>> _listSkill;
};

}  // namespace vellora
