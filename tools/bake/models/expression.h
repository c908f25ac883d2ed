// The values of a .shape file (numbers, vectors, colours, texts) and the arithmetic that makes them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "figure.h"

namespace vellora::shapes {

struct Value {
  std::vector<float> numbers;
  bool isColour = false;
  std::string text{};

  // Each throws when the value has another size; one number stands for a vector of equals.
  float AsNumber() const;
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;
  Vec4 AsVec4() const;
  Colour AsColour() const;
};

// Named values. A part sees those of whoever calls it, which is how one palette dresses a whole figure.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, Value, std::less<>> values{};

  const Value* Find(std::string_view name) const;
};

Value Evaluate(std::string_view expression, const Scope& scope);
// Replaces each "{expression}" of the text by its value.
std::string Interpolate(std::string_view text, const Scope& scope);
// From 0 up to 1, and always the same for the same numbers.
float Hash(const std::vector<float>& numbers);

}  // namespace vellora::shapes
