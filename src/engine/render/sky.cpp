/*
 * Loads skies by name through a catalogue and owns the lighting that the whole scene shares. Both
 * are made on first use.
 */
#include "engine/render/sky.h"

#include "engine/render/catalogue.h"
#include "engine/render/material.h"
#include "engine/render/model_asset.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/sprite.h"

namespace vellora {
namespace {

Sky ReadSky(const Markup& entry) {
  Sky sky;
  // Set before the fields are read; afterwards, they would overwrite the entry's own materials.
  sky.backdropMaterial = sky.cloudMaterial = Material::Default();
  MarkupReader::Read(entry, [&](MarkupReader& reader) {
    reader.Field("name", sky.name);
    reader.Field("tint", sky.tint);
    reader.Field("exposure", sky.exposure);
    reader.Field("seaDepth", sky.seaDepth);
    reader.Field("seaTile", sky.seaTile);
    // Get throws for a name that matches no picture, where Find would give null and the sea would
    // silently lose its picture.
    ReadAsset(reader, "sea", sky.sea, Sprite::Get);
    ReadAsset(reader, "backdrop", sky.backdrop, ModelAsset::Find);
    ReadAsset(reader, "clouds", sky.clouds, ModelAsset::Find);
    ReadAsset(reader, "backdropMaterial", sky.backdropMaterial, Material::Find);
    ReadAsset(reader, "cloudMaterial", sky.cloudMaterial, Material::Find);
  });
  return sky;
}

}  // namespace

Sky* Sky::Find(std::string_view name) {
  static Catalogue<Sky> skies("worlds/skies", ReadSky);
  return skies.Find(name);
}

SceneLighting& SceneLighting::Current() {
  static SceneLighting lighting;
  return lighting;
}

}  // namespace vellora
