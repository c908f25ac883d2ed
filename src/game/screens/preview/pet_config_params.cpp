/*
 * Builds the list of pets from a markup file, one entry for each child element, in the file's
 * order; that position is the index used to look a pet up.
 */
#include "game/screens/preview/pet_config_params.h"

#include "engine/core/markup.h"

namespace vellora {

PetConfigParams PetConfigParams::Load(std::string_view path) {
  using TypePet = PetConfig::TypePet;
  PetConfigParams params;
  for (const Markup& element : Markup::Load(path).children) {
    // The entry is added before its fields are read, and the reference to it is used only until
    // the next one is added, which may move the list.
    MarkupReader::Read(element, [&pet = params._ListConfigs.emplace_back()](MarkupReader& row) {
      row.RequiredField("avatar", pet._avarName);
      row.Choice("type", pet._type, {{"fly", TypePet::Fly}, {"ground", TypePet::Ground}});
      row.Field("startPos", pet._startPos);
      row.Field("template", pet._model);
    });
  }
  return params;
}

}  // namespace vellora
