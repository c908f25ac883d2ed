// Components for trying things out in a developer's own scene. The game uses none of them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

struct TestClass {
  std::string text;
  Ref<Object> object;
  int objectId = 0;
  Vec3 position{0.0f};
  Colour colour{1.0f};
  std::array<int, 3> numbers{};
};

class TestCompression : public Component {};
class TestRecord : public Component {};

// Makes a label for each cell of a sheet: first by row and column, then for six cells by name.
class DataSheetTest : public Component {
 public:
  // A name such as "B2": column B, second row. Throws for a cell that the sheet lacks.
  const std::string& Cell(std::string_view name) const;

  void OnStarted() override;

  std::vector<std::vector<std::string>> sheet;
};

}  // namespace vellora
