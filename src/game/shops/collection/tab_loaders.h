// The panels of the collection's tabs. Each makes its page when first shown, and enters it every time.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

class TabLoader : public Component {
 public:
  virtual void Load() = 0;

 protected:
  void Bind(Binder& bind) override;
  Object& ShowPage();

 private:
  std::string _template;
  Ref<Object> _page;
};

class Tag_World : public TabLoader {
 public:
  void Load() override;
};

class Tag_Zezeza : public TabLoader {
 public:
  void Load() override { Start(Enter()); }

 private:
  Routine Enter();
};

class Tag_Felix : public TabLoader {
 public:
  void Load() override;
};

class Tag_Boost : public TabLoader {
 public:
  void Load() override;
};

class Tag_Shop : public TabLoader {
 public:
  void Load() override;
};

}  // namespace vellora
