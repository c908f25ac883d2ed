// A fixed number of particle effects that are shown, played and hidden again; and the two pools of that plain kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Particles;

class ParticalPool : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStarted() override;

  // Hides every entry.
  virtual void Respawn();

 protected:
  struct Entry {
    Ref<Particles> _partical;
    RoutineHandle _playing;
  };

  // Shows and plays the entry after `delay`, and hides it `linger` after its effect's duration.
  Routine Play(Ref<Particles> particles, float delay, float linger);
  void Replace(Entry& entry, Routine routine);

  std::vector<Entry> _listPartical;

 private:
  std::string _model;
  int Cached = 20;
};

class PlacedParticalPool : public ParticalPool {
 public:
  // Nothing plays when every entry is in use.
  void AddPartical(const Vec3& position);
};

class ParticalFootManager : public PlacedParticalPool {
 public:
  static inline Ref<ParticalFootManager> _this;

  void OnCreated() override { _this = this; }
};

class ParticalFollowChar14 : public PlacedParticalPool {
 public:
  static inline Ref<ParticalFollowChar14> _this;

  void OnCreated() override { _this = this; }
};

}  // namespace vellora
