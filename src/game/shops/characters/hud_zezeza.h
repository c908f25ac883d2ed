// The characters' tab of the collection: a card and a turning model beside the strip of avatars, and the relic gallery.
#pragma once

#include <vector>

#include "game/screens/common/tab_set.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class CharacterShopInterface;
class HudAvatarCharacter;
class HudRelic;
class IDragDetect;
class Sprite;

class HudZezeza : public Component {
 public:
  enum class Tag { Zezeza, SacredGears, NONE };

  static inline Ref<HudZezeza> Instance;

  static const Sprite* SetSpriteAvatar(int character, int skin);

  void InitIn(Tag tag);
  void SwitchTag(Tag tag, bool playEffect);
  Tag GetPrevTag() const { return _prevTag; }

  // The selected character.
  int GetIndexCharByShop() const { return _character; }
  // Between a position in the strip and its character; -1 for a character that it does not list.
  int GetIndexCharByShop(int position) const;
  int GetIndexCharByDes(int character) const;

  void ChangeCharacterAndSkin(int character, int skin, bool isFirst);
  void InitNewChar(int character);
  void ReLoadCharacter(int character, int skin);
  void ReloadCurrentCharacter() { ReLoadCharacter(_character, _skinChoose); }
  void UnlockCharacterNow();

  void OnClickButtonBuy();
  void OnClickButtonSkin(int skin);
  void OnClickAvatar(int character);
  void OnClickButtonZezeza();
  void OnClickButtonSacredGear();
  void OnClickButtonCollect();

  Tag _tag = Tag::Zezeza;
  Tag _prevTag = Tag::NONE;  // where the back key leads
  Ref<HudAvatarCharacter> _avatarPanel;
  double _price = 0;  // of the skin on the card, in stars
  int _skinChoose = 0;
  bool canSwipe = true;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  CharacterShopInterface& Card() const { return *_listCharacter.at(_front); }
  void InitShop();
  void FillCard(int character, int skin, bool loadModel);
  void ShowRelicPreview();
  void PlaySelected();
  Routine Swap(int character);

  TabSet _tabs;
  Tag _initTag = Tag::Zezeza;
  Ref<HudRelic> _gallery;
  Ref<IDragDetect> scrollRectCtrl;
  Ref<ui::Image> _imgCharBG;
  Ref<Object> _loading, _modelChar, _modelRelic;
  std::vector<Ref<CharacterShopInterface>> _listCharacter;  // two cards that take turns
  int _front = 0;
  int _character = 0;
  RoutineHandle _swap;
  bool isInited = false;
  bool _isPlayEffect = false;
};

}  // namespace vellora
