// The catalogue of surface models, by the name of their kind.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Material;
struct ReskinSpecialEventParams;

namespace Tile {

inline constexpr std::array<std::string_view, 21> kKindNames = {
    "TileBend",     "TileHalfOne", "TileHalfTwo", "TileHalfThree", "TileHalfFour", "TileHalfFive", "TileHalfConect",
    "TileHalfHead", "TileHead",    "TileOne",     "TileThree",     "TileTwo",      "TileFour",     "TileFive",
    "TilePortal",   "TileFive_X2", "TileHead_X2", "TileOne_X2",    "TileTwo_X2",   "TileBend1_5",  "TileBend_X2"};

class TileInterface : public Component {
 public:
  struct TileDetail {
    std::string Name;
    std::string _model;  // a template, or empty
  };

  static inline Ref<TileInterface> _this;

  static std::string GetClassName(int index);
  // Puts a pooled model of that kind under `tranformParent`, in the world's material unless one is given.
  // An unknown kind gets the first row's model. Null when nothing could be placed.
  static Object* InitPrefab(std::string_view className, Object& tranformParent, Material* _material = nullptr);
  // The same with a plain copy.
  static Object* InitPrefabEditor(std::string_view className, Object& tranformParent, Material* _material = nullptr);
  static void FitColliderToChildren(Object& parentObject, const Object& model);
  static void SetEviromentParticles(Object& clone);
  static void SetEviromentXmas(Object& clone, const ReskinSpecialEventParams& reskin);
  static void SetEviromentSpring() {}

  void Bind(Binder& bind) override;

  void Init();
  void InitDictionary();
  // Back to a row for each kind, and a few spare, without models.
  void Reset();
  // Shows this component's own kind on its own object.
  virtual void InitPrefab(Material* _material = nullptr);

  std::vector<TileDetail> _listTile;

 protected:
  virtual std::string_view Kind() const { return "TileInterface"; }

 private:
  const TileDetail& Row(std::string_view className) const;

  std::map<std::string, int, std::less<>> _dictionaryClassName;
};

// The component of one kind, which templates know by that kind's name.
class TileKind : public TileInterface {
 public:
  explicit TileKind(int index) : _index(index) {}

 protected:
  std::string_view Kind() const override { return kKindNames.at(_index); }

 private:
  int _index;
};

}  // namespace Tile
}  // namespace vellora
