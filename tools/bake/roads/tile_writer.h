// Writes the parts of one road as the template that the game spawns.
#pragma once

#include <span>
#include <string>

#include "bake/roads/element.h"
#include "bake/roads/spot.h"
#include "bake/roads/surfaces.h"

namespace vellora::bake::roads {

class TileWriter {
 public:
  TileWriter();

  // Ground, each piece from its entry onwards.
  void Straight(const Spot& start, const SurfaceFamily& family, float length);
  void Pad(const Spot& start, const SurfaceFamily& family);
  void Taper(const Spot& start, float fromWidth, float toWidth);
  void Portal(const Spot& start);
  // `side` is -1 for left and 1 for right.
  void Bend(const Spot& start, const SurfaceFamily& family, float side);

  // A trigger box around `centre`.
  Element Zone(const std::string& tag, const Spot& centre, Vec3 size);
  void Obstacle(const std::string& model, const Spot& at, Vec3 scale = Vec3(1));
  void Decor(const std::string& model, const Spot& at, float scale);
  void SandFall(const Spot& top);
  void Stage(const std::string& decor);
  // Paint on the ground, stretched to its width.
  void Marking(const std::string& model, const Spot& edge, float width);
  void Hint(const Spot& at);
  void Coins(std::span<const Vec3> places, float radius, bool golden);
  void Pickup(const std::string& item, const Spot& at);
  void End(const Spot& at);

  Element Root() { return _root; }
  std::string Text() const { return ToText(_document); }

 private:
  static Element Place(Element parent, const std::string& name, const Spot& at, float roll = 0);
  Element Ground(const Spot& start, const char* kind);
  void Slab(const Spot& start, const char* kind, Vec2 modelSize, Vec2 size);
  // A slab whose outline is symmetric; each of `edge` is a half width and how far along it lies.
  void Shaped(const Spot& start, const char* kind, std::span<const Vec2> edge, float stretch);

  pugi::xml_document _document;
  Element _root, _ground, _zones, _props, _coins, _pickups, _magnets;
};

}  // namespace vellora::bake::roads
