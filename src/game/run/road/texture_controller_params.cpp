/*
 * Reads a world's environment set from markup and copies one set into another. Read takes the
 * asset's own fields first and then its children, where a Replace element adds a replacement and
 * any other element is read as a material. Both kinds write into the same set, which is returned
 * once every child is read.
 */
#include "game/run/road/texture_controller_params.h"

#include <algorithm>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "game/run/road/road_template.h"

namespace vellora {
namespace {

using Set = TextureControllerParams;

void ReadMaterial(MarkupReader& reader, Set& set) {
  Set::ListMaterial* list = nullptr;
  reader.Choice("for", list,
                {{"platform", &set._platform},
                 {"portal", &set._portal},
                 {"decor", &set._decord},
                 {"island", &set._island},
                 {"islandHole", &set._islandHole},
                 {"mountain", &set._mountain},
                 {"leaf", &set._leafAlpha}});
  // The lines below write through `list`, so reading cannot go on without a target.
  if (!list) reader.Fail("a material must say what it is for");

  std::string name;
  reader.RequiredField("name", name);
  list->_material = Material::Find(name);
  reader.Field("keys", list->_stringObj);
}

void ReadReplacement(MarkupReader& reader, Set& set) {
  Set::ReplayObject& entry = set._replace.emplace_back();
  reader.RequiredField("object", entry._object);
  reader.RequiredField("with", entry._replace);
}

}  // namespace

// A key may sit anywhere in the name and its own case is ignored: "Leaf" matches "bigleaf_02".
// Without keys nothing matches.
bool Set::ListMaterial::Matches(std::string_view lowerCaseName) const {
  return std::ranges::any_of(
      _stringObj, [&](const std::string& key) { return lowerCaseName.find(ToLower(key)) != std::string::npos; });
}

Set Set::Read(const Markup& asset) {
  Set set;
  MarkupReader::Read(asset, [&](MarkupReader& reader) {
    reader.Choice("map", set._map,
                  {{"dori", Dori_Map}, {"jungle", Jungle_Map}, {"ice", Ice_Map}, {"christmas", Christmas_Map}});
    set._roadBegin = RoadTemplate::Read(reader, "begin");

    std::string sky, lighting;
    reader.RequiredField("sky", sky);
    reader.RequiredField("lighting", lighting);
    set._skyBoxMaterial = Sky::Find(sky);
    set._skyBoxSetting.listSetting = EnvironmentLighting::Load(lighting);
  });
  // TextureManager copies five keyframes without counting them, so a shorter list is refused here.
  // Extra ones are accepted.
  if (set._skyBoxSetting.listSetting.size() < kLightingKeyframes) asset.Fail("a day needs five lighting keyframes");

  for (const Markup& element : asset.children) {
    const auto read = element.name == "Replace" ? ReadReplacement : ReadMaterial;
    MarkupReader::Read(element, [&](MarkupReader& reader) { read(reader, set); });
  }
  return set;
}

void Set::CloneFrom(const TextureController& controller) {
  Set copy = controller;
  // The two members to keep are moved into the copy first, because the assignment below overwrites
  // the whole set.
  copy._portal = std::move(_portal);
  copy._replace = std::move(_replace);
  *this = std::move(copy);
}

void TextureController::Bind(Binder& bind) {
  std::string path;
  // The cast assigns just the set and leaves the component part alone.
  if (bind.Field("set", path)) static_cast<Set&>(*this) = Read(Markup::Load(path));
}

}  // namespace vellora
