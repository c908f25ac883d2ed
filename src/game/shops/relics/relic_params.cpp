/*
 * Reads the relic table from a markup file. Load turns each child element into one RelicStruct
 * through ReadRelic and appends it, so file order becomes list order.
 */
#include "game/shops/relics/relic_params.h"

#include "engine/core/markup.h"
#include "engine/render/render_texture.h"

namespace vellora {
namespace {

// Width and height alike, so each relic's render texture is square.
constexpr int kTextureSize = 192;

RelicStruct ReadRelic(MarkupReader& row) {
  RelicStruct relic;
  std::string texture;
  row.RequiredField("name", relic._relicName);
  row.RequiredField("character", relic._characterID);
  row.RequiredField("model", relic._mesh);
  row.RequiredField("material", relic._material);
  row.RequiredField("texture", texture);
  row.RequiredField("effect", relic._partical);
  // The one optional field: a row without it keeps the struct's default tint of 1, 1, 1, 1.
  row.Field("effectTint", relic._particalTint);
  row.RequiredField("icon", relic._icon);
  row.RequiredField("greyIcon", relic._iconGray);
  row.RequiredField("lettering", relic._name);
  row.RequiredField("position", relic._pos);
  relic._texture = RenderTexture::Named(texture, kTextureSize, kTextureSize);
  return relic;
}

}  // namespace

RelicParams RelicParams::Load(std::string_view path) {
  RelicParams params;
  for (const Markup& element : Markup::Load(path).children) {
    // Three elements give indexes 0, 1 and 2; moving a row in the file renumbers the relics after
    // it.
    MarkupReader::Read(element, [&](MarkupReader& row) { params._listParams.push_back(ReadRelic(row)); });
  }
  return params;
}

}  // namespace vellora
