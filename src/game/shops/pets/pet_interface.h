// A pet's card: its model, name and story, and its skills with their levels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

struct PetSkill;

class PetInterface : public Component {
 public:
  void LoadInfo(int pet, int slot, bool loadModel);
  void LoadLevel(int pet);

  Ref<Object> _model;

 protected:
  void Bind(Binder& bind) override;

 private:
  void ShowSkill(Object& slot, const PetSkill& skill) const;

  std::vector<Ref<Object>> _listSlot;
  std::vector<std::string> _skillIcons;  // by kind
  Ref<ui::Text> _strName, _strDecrip;
};

}  // namespace vellora
