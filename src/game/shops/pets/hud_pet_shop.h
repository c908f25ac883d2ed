// The pets' tab of the collection: a card with a turning model beside the strip of pets, and the list of their skills.
#pragma once

#include <string>
#include <vector>

#include "game/screens/common/tab_set.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class HudAvatarPet;
class PetInterface;
class Sprite;

class HudPetShop : public BaseHUDScreen {
 public:
  enum class Tag { Felix, Skill, NONE };

  static inline Ref<HudPetShop> Instance;

  // `atlas` is a folder of pictures: "avatars" or "avatars/round". Null when it has none for that pet.
  static const Sprite* SetSpriteAvatar(int pet, const std::string& atlas = "avatars");

  void InitIn() override;
  void SwitchTag(Tag tag, bool playEffect);
  Tag GetPrevTag() const { return _prevTag; }

  // Between a position in the strip and its pet; a pet that it does not list is at 0.
  int GetIndexPetByShop(int position) const;
  int GetIndexPetByShop() const { return GetIndexPetByShop(_currentIndex); }
  int GetIndexPetByDes(int pet) const;

  void InitNewPet(int pet);
  void ChangePet(int pet, bool isFirst);
  void ReLoadPet(int pet, int slot);

  void OnClickButtonBuy();
  void OnClickAvatar(int position);
  void OnClickButtonPet() { Choose(Tag::Felix); }
  void OnClickButtonPetSkill() { Choose(Tag::Skill); }

  Tag _tag = Tag::Felix;
  Tag _prevTag = Tag::NONE;  // where the back key leads
  Ref<HudAvatarPet> _avatarPanel;
  int _currentIndex = 0;  // the selected position in the strip
  int _slotChoose = 0;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnAfterFrame() override;

 private:
  PetInterface& Card() const { return *_listPet.at(_front); }
  void InitShop();
  void Choose(Tag tag);
  void ShowAction(int pet);
  Routine Swap(int pet);

  TabSet _tabs;
  std::vector<Ref<PetInterface>> _listPet;  // two cards that take turns
  int _front = 0;
  Ref<Object> _iconPrice, _strPurchase;
  Ref<ui::Text> _strPrice;
  RoutineHandle _swap;
  bool _swipes = true;
  bool isInited = false;
  bool _isPlayEffect = false;
};

}  // namespace vellora
