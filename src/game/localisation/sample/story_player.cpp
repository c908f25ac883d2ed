/*
 * Plays a dialogue scene by scene and line by line. A click stops a line that is still running;
 * otherwise it asks for a further line and, when the scene has none, moves on to the next scene.
 * Whether a line exists is decided by the names in the meta table, not by the texts of the current
 * language.
 */
#include "game/localisation/sample/story_player.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/localisation/components/typewriter_controller.h"

namespace vellora::sample {
namespace {

void ShowAttributeOf(const std::string& textName, LocalizedText& label) {
  label.Rename(LocalizationManager::GetTextAttribute(textName).value_or(""));
}

}  // namespace

void StoryPlayer::Bind(Binder& bind) {
  bind.Field("dialogueCount", dialogueCount);
  bind.Child("next", button);
  bind.Child("location", locationText);
  bind.Child("speaker", speakerText);
  bind.Child("dialogue", dialogueTypewriter);
  bind.Child("nextIcon", nextIcon);
}

void StoryPlayer::StartStory() {
  dialogueTypewriter->onStop.Connect(this, [this](bool finished) { nextIcon->SetActive(finished); });
  button->onClick.Connect(this, [this] { OnClick(); });
  NextMainDialogue();
}

void StoryPlayer::OnClick() {
  if (dialogueTypewriter->isPlaying()) {
    dialogueTypewriter->Stop(true);
  } else if (!NextSubDialogue()) {
    NextMainDialogue();
  }
}

// Passes over scenes that have no line, but at most once round: tables with no line at all end the story.
void StoryPlayer::NextMainDialogue() {
  for (int tried = 0; tried < std::max(dialogueCount, 1); ++tried) {
    ++_mainDialogueIndex;
    // With a count of 3, scene 2 is followed by 3 % 3 = 0. A count of -1 gives scene 0 each time,
    // since a remainder by -1 is 0; a count of 0 lets the index grow.
    if (dialogueCount != 0) _mainDialogueIndex %= dialogueCount;
    ShowAttributeOf(fmt::format("{}{}.Location", prefix, _mainDialogueIndex), *locationText);
    _subDialogueIndex = -1;
    if (NextSubDialogue()) return;
  }
}

bool StoryPlayer::NextSubDialogue() {
  nextIcon->SetActive(false);
  const std::string line = fmt::format("{}{}.{}", prefix, _mainDialogueIndex, ++_subDialogueIndex);
  if (!LocalizationManager::HasText(line)) return false;
  ShowAttributeOf(line, *speakerText);
  dialogueTypewriter->targetText().Rename(line);
  dialogueTypewriter->Play(true);
  return true;
}

}  // namespace vellora::sample
