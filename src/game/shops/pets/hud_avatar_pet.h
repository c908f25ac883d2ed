// The grid of pet avatars: the owned ones, then the others.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class AvatarInterface;

class HudAvatarPet : public Component {
 public:
  static inline Ref<HudAvatarPet> Instance;

  // Gives a cell to every listed pet that has none yet, and files them all.
  void InitListAvatar();
  void ReloadListAVavatar();
  void ChangeAvatarCharacterChoosing(int pet, bool first);
  void SetCursor(int position);

  int Count() const { return _listAvatar.size(); }
  int PetAt(int position) const;
  // -1 for a pet without a cell.
  int PositionOf(int pet) const;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  std::string _avatar;  // the template of a cell
  std::vector<Ref<AvatarInterface>> _listAvatar;
  Ref<Object> _rectAvailable, _headerAvailable, _rectNotAvailable, _headerNotAvailable;
};

}  // namespace vellora
