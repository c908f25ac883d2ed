/*
 * Advances a fractional count of characters as frames pass, and hands it to the text through the
 * text's material. Play begins this and listens for a change of contents, which can finish the
 * typing, restart it or leave it alone. OnFrame reports whole characters and calls Stop at the
 * end, which also ends the listening.
 */
#include "game/localisation/components/typewriter_controller.h"

#include "engine/core/time.h"

namespace vellora {

using enum TypewriterController::ActionOnLocalizationChange;

void TypewriterController::Bind(Binder& bind) {
  bind.Choice("time", _timeMode, {{"game", TimeMode::Scaled}, {"real", TimeMode::Unscaled}});
  bind.Choice("onLanguageChange", _actionOnLocalizationChange,
              {{"continue", None}, {"restart", ToBeginning}, {"finish", ToEnd}});
}

void TypewriterController::Play(bool replay) {
  if (replay) SetCharacterCount(0);
  // While playing, the signal is already connected, so another call does no more than reset the
  // count.
  if (std::exchange(_playing, true)) return;
  LocalizationManager::beforeContentsChange.Connect(this, [this] { BeforeContentsChange(); });
}

void TypewriterController::Stop(bool finish) {
  if (finish) SetCharacterCount(kAllCharacters);
  _playing = false;
  LocalizationManager::beforeContentsChange.Disconnect(this);
  onStop(finish);
}

void TypewriterController::SetCharacterCount(float value) {
  _characterCount = value;
  // The count goes into a copy, or every text that shares the material would be typed along with this one.
  std::shared_ptr<TextMaterial>& material = targetText().material;
  if (!material) return;
  // Later calls find the copy already in place. If the text has been given another material since,
  // that one is copied, which keeps its other values.
  if (material != _individualMaterial) material = _individualMaterial = std::make_shared<TextMaterial>(*material);
  (*material)[ShaderIDs::characterCount] = value;
}

void TypewriterController::OnFrame() {
  // Until the mesh is rebuilt, the total still belongs to the old words, and comparing with it
  // could end the typing too early.
  if (!_playing || targetText().isVerticesDirty()) return;
  const int shownBefore = static_cast<int>(_characterCount);
  const float seconds = _timeMode == TimeMode::Scaled ? Time::Delta() : Time::RealDelta();
  SetCharacterCount(_characterCount + targetText().typewriterSpeed() * seconds);

  const int shown = static_cast<int>(_characterCount);
  const int total = targetText().typewriterCharacterCount();
  // At 30 characters a second and 60 frames a second the count grows by about 0.5 a frame, so
  // roughly every other frame returns here.
  if (shown == shownBefore) return;
  onType(std::min(shown, total));
  // The count is read again because a listener of onType may have replayed the text from 0, and
  // then it must not be finished.
  if (static_cast<int>(_characterCount) >= total) Stop(true);
}

void TypewriterController::BeforeContentsChange() {
  if (_actionOnLocalizationChange == ToEnd) Stop(true);
  if (_actionOnLocalizationChange == ToBeginning) SetCharacterCount(0);
}

}  // namespace vellora
