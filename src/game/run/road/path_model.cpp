/*
 * Borrows the surface named by className and holds it until ReturnSurface. A piece marked
 * kNoSurface, or already holding its surface, borrows nothing.
 */
#include "game/run/road/path_model.h"

#include "engine/core/binder.h"
#include "game/run/road/tile_interface.h"

namespace vellora {

void PathModel::Bind(Binder& bind) { bind.Field("surface", className); }

void PathModel::InitTileInterface() {
  if (className != kNoSurface && !_surface.Get()) _surface.Hold(Tile::TileInterface::InitPrefab(className, Owner()));
}

void PathModel::InitTileEditor() {
  if (className != kNoSurface) Tile::TileInterface::InitPrefabEditor(className, Owner());
}

}  // namespace vellora
