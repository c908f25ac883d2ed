// Reveals the localised text of the same object, character by character.
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "game/localisation/components/localized_text.h"

namespace vellora {

class TypewriterController : public Component {
 public:
  enum class TimeMode { Scaled, Unscaled };
  /// What a playing typewriter does when a table is installed.
  enum class ActionOnLocalizationChange { None, ToBeginning, ToEnd };

  static constexpr float kAllCharacters = 10'000'000;

  /// With the number of characters shown, whenever that changes.
  Signal<int> onType;
  /// With the argument of `Stop`.
  Signal<bool> onStop;

  void Bind(Binder& bind) override;
  void OnFrame() override;
  void OnDestroyed() override { Stop(false); }

  void Play(bool replay = true);
  /// `finish` shows the whole text.
  void Stop(bool finish = true);
  void SetCharacterCount(float value);

  bool isPlaying() const { return _playing; }
  LocalizedText& targetText() const { return Owner().Require<LocalizedText>(); }

 private:
  void BeforeContentsChange();

  TimeMode _timeMode = TimeMode::Unscaled;
  ActionOnLocalizationChange _actionOnLocalizationChange = ActionOnLocalizationChange::None;
  bool _playing = false;
  float _characterCount = 0;
  std::shared_ptr<TextMaterial> _individualMaterial;
};

}  // namespace vellora
