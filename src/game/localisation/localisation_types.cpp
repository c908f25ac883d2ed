/*
 * Enters the localisation components, the sample's included, in ComponentTypes under fixed names.
 * Each name is the class name without its namespace, so the sample's classes share one set of
 * names with the game's own.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/localisation/components/localized_image.h"
#include "game/localisation/components/localized_tmp_text.h"
#include "game/localisation/components/typewriter_controller.h"
#include "game/localisation/sample/game_controller.h"
#include "game/localisation/sample/story_player.h"

namespace vellora {

void RegisterLocalisationTypes() {
  using ComponentTypes::Add;
  Add<LocalizedImage>("LocalizedImage");
  Add<LocalizedText>("LocalizedText");
  Add<LocalizedTMPText>("LocalizedTMPText");
  Add<LocalizedTMPTextMesh>("LocalizedTMPTextMesh");
  Add<LocalizedTMPTextUI>("LocalizedTMPTextUI");
  Add<TypewriterController>("TypewriterController");
  // Besides the component of that name, this enters an element called LocalizedText with a list of
  // three names, the last being that of the component.
  ComponentTypes::AddElement("LocalizedText", {"Rect", "Group", "LocalizedText"});

  Add<CalculateSizeLocalizedText>("CalculateSizeLocalizedText");
  Add<ConvertToLocalizedTMP>("ConvertToLocalizedTMP");
  Add<TextCustom>("TextCustom");
  Add<TextLocalized>("TextLocalized");

  Add<sample::FullscreenBlack>("FullscreenBlack");
  Add<sample::GameController>("GameController");
  Add<sample::LoadingCircle>("LoadingCircle");
  Add<sample::StoryPlayer>("StoryPlayer");
}

}  // namespace vellora
