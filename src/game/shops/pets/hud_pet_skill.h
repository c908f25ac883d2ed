// Explains the pets' skills. They are shown, but cannot be levelled up in this version.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class PetSkillInterface : public Component {
 public:
  void Describe(int kind);
  void LoadSkill() {}
  void OnClickButtonLevel(int step);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Text> _strName, _strDescrip;
};

class HudPetSkill : public Component {
 public:
  static inline Ref<HudPetSkill> Instance;

  void LoadPetSkill();

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnStarted() override { LoadPetSkill(); }

 private:
  std::vector<Ref<PetSkillInterface>> _skillInfo;
};

}  // namespace vellora
