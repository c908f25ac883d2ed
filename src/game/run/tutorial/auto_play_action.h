// Records a run as one pose a physics step, and replays such a record under the intro's captions.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/io/members.h"

namespace vellora {

class AutoPlayAction : public Component {
 public:
  enum class enumAutoPlayAction { none, jump, jumpEnd, left, leftEnd, right, rightEnd };
  /// Kept with the scene; nothing chooses by it.
  enum class enumDesignMode { ModeNormal, ModeRecord, ModeForcePlayRecord };
  enum class Mode { Idle = 0, Recording = 101, Stopped = 102, Replaying = 111, Finished = 112 };

  struct Vector3Store {
    float x = 0, y = 0, z = 0;

    Vec3 GetVector3() const { return {x, y, z}; }

    VELLORA_MEMBERS(x, y, z)
  };

  struct AutoPlayPositionStore {
    Vector3Store Position;
    Vector3Store Eul;
    enumAutoPlayAction Action = enumAutoPlayAction::none;

    VELLORA_MEMBERS(Position, Eul, Action)
  };

  static inline Ref<AutoPlayAction> _this;

  std::vector<AutoPlayPositionStore> ListAutoPlayPosition;
  // Set with the scene, and not read.
  int IndexModelIntro = 1;
  enumDesignMode DesignMode = enumDesignMode::ModeNormal;
  Mode State = Mode::Idle;
  int currentIndex = 0;

  void Init();
  void StartRecord() { State = Mode::Recording; }
  void EndRecord();
  void AddPosition(Vec3 position, Vec3 euler);
  void AddAction(enumAutoPlayAction action);
  void StartPlayRecord();
  bool IsPlayingRecord() const { return State == Mode::Replaying; }
  void UpdatePlayRecordPosition();

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStep() override;

 private:
  void Replay(const AutoPlayPositionStore& step);
  Routine PlayCaptions();

  std::vector<Ref<Object>> ListIntroText;
};

}  // namespace vellora
