// The shop page, with its two tabs: the store and the promos.
#pragma once

#include "game/screens/common/tab_set.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class HudPromos;
class HudStore;

class HudShopNew : public BaseHUDScreen {
 public:
  enum class Tag { Store, Promos, NONE };

  static inline Ref<HudShopNew> Instance;

  static Tag GetOtherTag(Tag tag) { return tag == Tag::Promos ? Tag::Store : Tag::Promos; }

  // Opens on the promos while an offer runs.
  void InitIn() override;
  void InitShop(Tag tag);
  void SwitchTag(Tag tag, bool playEffect);
  Tag GetPreviousTag() const { return _prevTag; }

  void OnClickButtonStore() { Choose(Tag::Store); }
  void OnClickButtonPromos() { Choose(Tag::Promos); }

  Tag _tag = Tag::Store;
  Tag _prevTag = Tag::NONE;  // where the back key leads
  Ref<Object> _notify;       // the badge on the Promos title

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  void Choose(Tag tag);

  TabSet _tabs;
  Tag _initTag = Tag::Store;
  Ref<HudStore> _hudStore;
  Ref<HudPromos> _hudPromos;
};

}  // namespace vellora
