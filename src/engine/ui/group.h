// Fades, clips and switches off taps for an object together with all inside it.
#pragma once

#include "engine/ui/widget.h"

namespace vellora::ui {

class Group : public Widget {
 public:
  void Bind(Binder& bind) override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  // When false, taps pass through everything inside.
  bool TakesTaps() const { return _takesTaps; }
  void SetTakesTaps(bool takes) { _takesTaps = takes; }

  // When false, the buttons inside still swallow taps but do not act on them.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  // Whether this very rectangle keeps taps from what lies under it.
  bool BlocksTaps() const override { return _blocks; }
  void SetBlocksTaps(bool blocks) { _blocks = blocks; }

  bool Clips() const { return _clips; }
  void SetClips(bool clips) { _clips = clips; }

 private:
  float _alpha = 1;
  bool _takesTaps = true;
  bool _interactable = true;
  bool _blocks = false;
  bool _clips = false;
};

}  // namespace vellora::ui
