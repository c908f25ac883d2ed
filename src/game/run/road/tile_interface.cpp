/*
 * Looks up a surface model by kind, places it under a parent and dresses it for the current world.
 * Bind fills the rows, and Init then indexes them by name and publishes the component through
 * _this, which the static placing functions read. Init must therefore run before any model is
 * placed. In play the models come from a shared pool, so what an earlier use left on them has to
 * be set again each time.
 */
#include "game/run/road/tile_interface.h"

#include <iterator>

#include "engine/core/binder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "game/run/road/model_dressing.h"
#include "game/run/road/reskin_special_event_params.h"
#include "game/run/road/road_pool_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"

namespace vellora::Tile {
namespace {

constexpr int kRowsAfterReset = 26;
const Vec3 kSnowPlace{0, 20, 0};

Material* WorldMaterialOf(const Object& model) {
  const TextureManager& world = *TextureManager::Instance;
  return model.Name() == "TilePortal" ? world.GetMaterialPortal() : world.GetMaterialPlatform();
}

}  // namespace

// An index past the table gives the placeholder text, while a negative one throws from at().
std::string TileInterface::GetClassName(int index) {
  return std::string(index < std::ssize(kKindNames) ? kKindNames.at(index) : "Need add more");
}

void TileInterface::Bind(Binder& bind) {
  bind.Rows("Surface", [this](MarkupReader& reader) {
    TileDetail& row = _listTile.emplace_back();
    reader.RequiredField("kind", row.Name);
    reader.Field("model", row._model);
  });
}

void TileInterface::Init() {
  _this = this;
  InitDictionary();
}

void TileInterface::InitDictionary() {
  _dictionaryClassName.clear();
  for (int row = 0; row < std::ssize(_listTile); ++row) {
    // emplace leaves an existing entry alone and reports false, which is how a repeated kind is
    // noticed.
    if (!_dictionaryClassName.emplace(_listTile[row].Name, row).second) {
      throw ContentError("the surface kind \"" + _listTile[row].Name + "\" is listed twice");
    }
  }
}

void TileInterface::Reset() {
  _listTile.clear();
  // There are 21 kind names, so rows 21 to 25 get the placeholder. They need distinct names before
  // InitDictionary, which throws on a repeat.
  for (int row = 0; row < kRowsAfterReset; ++row) _listTile.push_back({GetClassName(row), ""});
}

const TileInterface::TileDetail& TileInterface::Row(std::string_view className) const {
  const auto found = _dictionaryClassName.find(className);
  // An unknown kind falls back to row 0. With no rows at all, at() throws.
  return _listTile.at(found == _dictionaryClassName.end() ? 0 : found->second);
}

void TileInterface::InitPrefab(Material* _material) { InitPrefab(Kind(), Owner(), _material); }

// The try block covers the whole body, so an exception is logged and becomes null. A row without a
// model gives null with no log entry.
Object* TileInterface::InitPrefab(std::string_view className, Object& tranformParent, Material* _material) try {
  const std::string& path = _this->Row(className)._model;
  Object* model = path.empty() ? nullptr : RoadPoolManager::instance->getPoolObject(TemplateName(path), path);
  if (!model) return nullptr;

  dressing::Seat(*model, tranformParent);
  SetEviromentParticles(*model);
  dressing::ChooseDetail(*model);
  dressing::Paint(*model, _material ? _material : WorldMaterialOf(*model), true, dressing::Reskin());
  return model;
} catch (const std::exception& error) {
  Log::Error("No surface {}: {}", className, error.what());
  return nullptr;
}

Object* TileInterface::InitPrefabEditor(std::string_view className, Object& tranformParent, Material* _material) {
  const std::string& path = _this->Row(className)._model;
  if (path.empty()) return nullptr;

  Object& model = Templates::Spawn(path);
  dressing::Seat(model, tranformParent);
  dressing::Paint(model, _material ? _material : WorldMaterialOf(model), true, nullptr);
  return &model;
}

// Merges the parts' bounds in world space and moves the centre relative to the model. Parts
// spanning x 2 to 4 and 4 to 8 give a width of 6 and a centre of 5, so a model at x 4 gets an
// offset of 1. Without parts the box has no size.
void TileInterface::FitColliderToChildren(Object& parentObject, const Object& model) {
  Bounds all;
  for (const Model* part : model.GetAllInChildren<Model>()) {
    const Bounds bounds = part->LocalBounds().Transformed(part->Owner().LocalToWorld());
    all.Include(bounds.min);
    all.Include(bounds.max);
  }
  Collider* collider = parentObject.Get<Collider>();
  if (!collider) collider = &parentObject.Add<Collider>();
  if (all.Empty()) {
    collider->SetBox(Vec3(0));
  } else {
    collider->SetBox(all.Size(), all.Centre() - model.Position());
  }
}

void TileInterface::SetEviromentParticles(Object& clone) {
  const ReskinSpecialEventParams* reskin = dressing::Reskin();
  if (!reskin || reskin->specialEventType != SPECIAL_EVENT::XMAS_EVENT) return;
  if (SegmentManager::_this->_isSpecialEvent) {
    SetEviromentXmas(clone, *reskin);
  } else if (Object* snow = clone.Find(TemplateName(reskin->_particleEnviroment))) {
    snow->SetActive(false);  // left on this pooled model by the event road
  }
}

void TileInterface::SetEviromentXmas(Object& clone, const ReskinSpecialEventParams& reskin) {
  const std::string name = TemplateName(reskin._particleEnviroment);
  Object* snow = clone.Find(name);
  const bool snows = SegmentManager::_this->_percentSnow >= Random::Range(0, 100);
  if (snows && !snow) {
    snow = &Templates::Spawn(reskin._particleEnviroment, &clone);
    // The name must match the one looked up above, or the next use of this pooled model would miss
    // the snow and add a second copy.
    snow->SetName(name);
    snow->SetLocalPosition(kSnowPlace);
  }
  if (snow) snow->SetActive(snows);
  // Snow that is on starts afresh, since the model may have been used before.
  if (Particles* flakes = snows ? snow->GetInChildren<Particles>() : nullptr) flakes->Restart();
}

}  // namespace vellora::Tile
