// Steps through the lines "Dialogue<scene>.<line>" of the loaded tables. A line's attribute names its speaker, and that
// of "Dialogue<scene>.Location" its place. The game has no dialogue; this shows how one would be built.
#pragma once

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Button;
}
class LocalizedText;
class TypewriterController;

namespace sample {

class StoryPlayer : public Component {
 public:
  static constexpr const char* prefix = "Dialogue";

  void Bind(Binder& bind) override;
  void StartStory();

 private:
  void OnClick();
  void NextMainDialogue();
  /// False when the scene has no further line.
  bool NextSubDialogue();

  int dialogueCount = 0;  // scenes before it starts over; 0 for never, -1 to repeat the first
  Ref<ui::Button> button;
  Ref<LocalizedText> locationText;
  Ref<LocalizedText> speakerText;
  Ref<TypewriterController> dialogueTypewriter;
  Ref<Object> nextIcon;
  int _mainDialogueIndex = -1;
  int _subDialogueIndex = -1;
};

}  // namespace sample
}  // namespace vellora
