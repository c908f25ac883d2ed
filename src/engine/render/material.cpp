/*
 * Builds materials from markup and hands them out by name. Find keeps one catalogue, made on its
 * first call, with ReadMaterial as its parser; ReadMaterial calls Find in turn when an entry names
 * a base to start from. The entry's attributes are read first, then its children, each of which
 * sets one paint.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/catalogue.h"

namespace vellora {
namespace {

// Glow is stored where alpha would be. "inlay" is third in kPaintNames, so it fills paints[2]; an
// unknown name must not get past Fail, or the index would be one past the end.
void ReadPaint(MarkupReader& reader, Material& material) {
  std::string name;
  Colour colour;
  float glow = 0.0f;
  reader.RequiredField("name", name);
  reader.RequiredField("colour", colour);
  reader.Field("glow", glow);
  const auto paint = std::ranges::find(kPaintNames, name);
  if (paint == kPaintNames.end()) reader.Fail("there is no paint called \"" + name + '"');
  material.paints[paint - kPaintNames.begin()] = WithAlpha(colour, glow);
}

Material ReadMaterial(const Markup& entry) {
  Material material;
  MarkupReader::Read(entry, [&](MarkupReader& reader) {
    // Stays first: it overwrites the whole material, paints and all, and would wipe out a field
    // read before it.
    ReadAsset(reader, "like", [&](const std::string& base) { material = *Material::Find(base); });
    reader.Field("name", material.name);
    reader.Field("colour", material.colour);
    reader.Field("glow", material.glow);
    reader.Field("rim", material.rim);
    reader.Field("grey", material.grey);
    reader.Field("fog", material.fog);
    reader.Field("haze", material.haze);
    reader.Field("twoSided", material.twoSided);
    ReadBlend(reader, material.blend);
  });
  for (const Markup& paint : entry.children) {
    MarkupReader::Read(paint, [&](MarkupReader& reader) { ReadPaint(reader, material); });
  }
  return material;
}

}  // namespace

void ReadBlend(MarkupReader& reader, Blend& blend) {
  reader.Choice("blend", blend, {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"add", Blend::Add}});
}

Material* Material::Find(std::string_view name) {
  static Catalogue<Material> materials("materials", ReadMaterial);
  return materials.Find(name);
}

Material* Material::Default() {
  static Material plain;
  return &plain;
}

}  // namespace vellora
