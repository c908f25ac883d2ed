// The Setting tab of the main menu: challenges, top runs and the settings, each on a tab of its own.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/tab_set.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class Tag_Challenge;
class Tag_Setting;
class Tag_TopRun;

class HudSettingNew : public BaseHUDScreen {
 public:
  enum class Tag { Challenge, TopRun, Setting, NONE };

  void InitIn() override;
  void InitShop(Tag tag);
  void SwitchTag(Tag tag, bool playEffect);
  Tag GetCurrentTag() const { return _tag; }
  Tag GetPrevTag() const { return _prevTag; }

  Tag _tag = Tag::NONE;
  Tag _prevTag = Tag::NONE;  // where the back key leads

 protected:
  void Bind(Binder& bind) override;
  void OnStarted() override;

 private:
  void OnTab(Tag tag);
  void LoadOpenTab();

  TabSet _tabs;
  Ref<Object> _rectButton;
  Ref<Tag_Challenge> _tagChallenge;
  Ref<Tag_TopRun> _tagTopRun;
  Ref<Tag_Setting> _tagSetting;
  bool isInited = false;
};

}  // namespace vellora
