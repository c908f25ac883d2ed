// Runs the dialogue sample (templates/developer/dialogue_sample): loads the binary tables behind a black screen, then
// starts the story and offers the languages.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Button;
class Image;
}  // namespace ui
class TypewriterController;

namespace sample {

class StoryPlayer;

/// Spins while tables are loading.
class LoadingCircle : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;
  void Show();

 private:
  Ref<ui::Image> image;
  float rotateSpeed = 90;
  float alphaSpeed = 1;
  float direction = -1;
};

class FullscreenBlack : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;
  void Hide() { SetEnabled(true); }

 private:
  Ref<ui::Image> image;
  float alphaSpeed = 1;
};

class GameController : public Component {
 public:
  /// For a locale name such as "ja_JP.UTF-8".
  static std::string DefaultLanguageType(std::string_view locale);

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void SetLanguage(int index);

 private:
  void BeginPlaying();
  void SelectLanguage(int index);

  Ref<StoryPlayer> _story;
  Ref<TypewriterController> _typewriter;
  Ref<ui::Button> _languageButton;  // shows the chosen language; a tap takes the next
  Ref<LoadingCircle> _loadingCircle;
  Ref<FullscreenBlack> _black;
  int _selected = 0;
};

}  // namespace sample
}  // namespace vellora
