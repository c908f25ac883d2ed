// The collection page: worlds, characters, pets and boosts, each on a tab.
#pragma once

#include "game/screens/common/tab_set.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class TabLoader;

class HudCharacterShop : public BaseHUDScreen {
 public:
  // The values are indexes into the tabs and loaders, World being 0 and Boost 3, so a new tab
  // needs its panel at the same place.
  enum class Tag { World, Zezeza, Felix, Boost, None };

  static inline Ref<HudCharacterShop> Instance;

  void InitIn() override;
  // Opens a tab without a slide and leaves _prevTag as it was.
  void InitShop(Tag tag);
  void SwitchTag(Tag tag, bool playEffect);
  Tag GetCurrentTag() const { return _tag; }
  Tag GetPreviousTag() const { return _prevTag; }

  void OnClickButtonWorld() { Choose(Tag::World); }
  void OnClickButtonZezeza();
  void OnClickButtonFelix() { Choose(Tag::Felix); }
  void OnClickButtonBoots() { Choose(Tag::Boost); }

  void PlayInTopRect() { _rectTopButton->SetActive(true); }
  void PlayOutTopRect() { _rectTopButton->SetActive(false); }

  Tag _tag = Tag::None;
  // SwitchTag changes this only on a slide to another tab: Zezeza leads back to None, the others
  // to Zezeza.
  Tag _prevTag = Tag::World;  // where the back key leads

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  void Choose(Tag tag);
  void LoadOpenTab();

  Ref<Object> _rectTopButton;
  TabSet _tabs;
  // Indexed by Tag; a missing panel makes at() throw.
  std::vector<Ref<TabLoader>> _loaders;
  bool isInited = false;
};

}  // namespace vellora
