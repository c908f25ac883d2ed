/*
 * Starts the sample with time stopped, loads the meta table and a language chosen from the LANG
 * variable, and begins the story when the language load ends, whatever its result. From then on a
 * tap on the language button loads the next language and brings up the circle. The circle and the
 * black screen are both set going by being enabled; each works frame by frame and switches itself
 * off when its fade is done.
 */
#include "game/localisation/sample/game_controller.h"

#include <cstdlib>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/localisation/components/typewriter_controller.h"
#include "game/localisation/sample/story_player.h"

namespace vellora::sample {

void LoadingCircle::Bind(Binder& bind) {
  bind.Sibling(image);
  bind.Field("rotateSpeed", rotateSpeed);
  bind.Field("alphaSpeed", alphaSpeed);
}

void LoadingCircle::OnCreated() {
  image->SetAlpha(0);
  SetEnabled(false);
}

void LoadingCircle::Show() {
  direction = 1;
  SetEnabled(true);
}

void LoadingCircle::OnFrame() {
  image->SetAlpha(Clamp01(image->Alpha() + alphaSpeed * Time::RealDelta() * direction));
  Owner().Rotate({0, 0, rotateSpeed * Time::RealDelta()});
  // While a task is queued the circle rises to full alpha and stays there. With the queue empty it
  // still finishes the rise before it turns, so a load that ends at alpha 0.3 fades out from 1.
  if (LocalizationManager::hasTask()) return;
  if (image->Alpha() >= 1) direction = -1;
  if (image->Alpha() <= 0) SetEnabled(false);
}

void FullscreenBlack::Bind(Binder& bind) {
  bind.Sibling(image);
  bind.Field("alphaSpeed", alphaSpeed);
}

void FullscreenBlack::OnCreated() {
  image->SetTint(kBlack);
  SetEnabled(false);
}

void FullscreenBlack::OnFrame() {
  image->SetAlpha(Clamp01(image->Alpha() - alphaSpeed * Time::RealDelta()));
  if (image->Alpha() > 0) return;
  image->SetEnabled(false);
  SetEnabled(false);
}

std::string GameController::DefaultLanguageType(std::string_view locale) {
  return locale.starts_with("zh") ? "zh-CN" : locale.starts_with("ja") ? "ja-JP" : "en-US";
}

void GameController::Bind(Binder& bind) {
  bind.Child("story", _story);
  bind.Child("dialogue", _typewriter);
  bind.Child("language", _languageButton);
  bind.Child("loading", _loadingCircle);
  bind.Child("black", _black);
}

void GameController::OnCreated() {
  Time::SetScale(0);
  const char* locale = std::getenv("LANG");
  LocalizationManager::LoadMetaAsync();
  LocalizationManager::LoadLanguageAsync(DefaultLanguageType(locale ? locale : ""), [self = Ref(this)](TaskResult) {
    if (self) self->BeginPlaying();
  });
  LocalizationManager::taskCompleted.Connect(
      this, [this](TaskType, TaskResult, const std::string&) { _typewriter->Play(true); });
}

void GameController::BeginPlaying() {
  // An index of 0 or more means that the meta table lists a language, so the handler has a count
  // to divide by; with three languages, 2 is followed by 3 % 3 = 0. Otherwise the button gets no
  // handler.
  if (LocalizationManager::languageIndex() >= 0) {
    SelectLanguage(LocalizationManager::languageIndex());
    _languageButton->onClick.Connect(
        this, [this] { SelectLanguage((_selected + 1) % LocalizationManager::languageCount()); });
  }
  _black->Hide();
  Time::SetScale(1);
  _story->StartStory();
}

void GameController::SelectLanguage(int index) {
  _selected = index;
  _languageButton->SetText(
      LocalizationManager::GetLanguageAttribute(index, LocalizationManager::languageName).value_or(""));
  SetLanguage(index);
}

void GameController::SetLanguage(int index) {
  // The first selection in BeginPlaying ends here: it shows the name of the installed language
  // without loading it again.
  if (index == LocalizationManager::languageIndex()) return;
  LocalizationManager::LoadLanguageAsync(index);
  _loadingCircle->Show();
}

}  // namespace vellora::sample
