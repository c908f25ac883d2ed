/*
 * Works out expressions written as text, straight from the characters and without building a tree.
 * Evaluator cuts what it has read off the front of a view, and its methods call each other from
 * the loosest binding, the comma list, down to a single atom. Numbers, vectors and colours share
 * one Value, a list of floats with a colour flag, which Combine handles number by number. Evaluate
 * and Interpolate call each other: a quoted text is interpolated, and each pair of braces in it is
 * evaluated. Names are looked up through a chain of scopes.
 */
#include "expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <stdexcept>

namespace vellora::shapes {
namespace {

using Values = std::vector<Value>;

// A single number fills all the parts, so 2 read as a Vec3 is (2, 2, 2). Any other size must match
// exactly; a text has no numbers and is refused.
template <int N>
glm::vec<N, float> AsVector(const Value& value) {
  const size_t size = value.numbers.size();
  if (size != 1 && size != N) throw std::runtime_error(fmt::format("expected {} number(s), not {}", N, size));
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = value.numbers[size == 1 ? 0 : i];
  return vector;
}

Value FromColour(Colour colour) { return {{colour.r, colour.g, colour.b, colour.a}, true}; }

// Number by number. Arithmetic between a colour and one number leaves the opacity alone, so "coat*.8" is a shade.
Value Combine(const Value& a, const Value& b, const std::function<float(float, float)>& operation) {
  const size_t sizeA = a.numbers.size(), sizeB = b.numbers.size();
  // Empty operands, such as texts, are refused because the loop below takes a remainder by each
  // size.
  if (!sizeA || !sizeB || (sizeA != sizeB && sizeA != 1 && sizeB != 1)) throw std::runtime_error("sizes differ");
  Value result{{}, a.isColour || b.isColour};
  for (size_t i = 0; i < std::max(sizeA, sizeB); ++i) {
    result.numbers.push_back(operation(a.numbers[i % sizeA], b.numbers[i % sizeB]));
  }
  // Relies on a colour having four numbers. For #f008*.5 red falls from 1 to 0.5, while the
  // opacity stays 8/15. Between two colours the left one's opacity wins.
  if (result.isColour) result.numbers[3] = (a.isColour ? a : b).numbers[3];
  return result;
}

Value Mix(const Values& v) {
  const float t = v[2].AsNumber();
  // Two colours blend their opacity too, which Combine would keep from the first.
  if (v[0].isColour) return FromColour(glm::mix(v[0].AsColour(), v[1].AsColour(), t));
  return Combine(v[0], v[1], [t](float a, float b) { return glm::mix(a, b, t); });
}

// Keeps no state: the same seeds give the same number in each bake.
Value Random(const Values& v) {
  std::vector<float> seeds;
  for (const Value& seed : v) seeds.push_back(seed.AsNumber());
  return {{Hash(seeds)}};
}

// The first argument chooses among the others and wraps around: pick(5, a, b, c) takes 5 % 3 = 2,
// which is c.
Value Pick(const Values& v) { return v[1 + std::abs(static_cast<int>(v[0].AsNumber())) % (v.size() - 1)]; }

struct Function {
  std::string_view name;
  // Only a minimum. Extra arguments are not refused, as rand and pick take as many as they are
  // given.
  size_t leastArguments;
  Value (*call)(const Values&);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](const Values& v) { return Value{{std::sin(glm::radians(v[0].AsNumber()))}}; }},
    {"cos", 1, [](const Values& v) { return Value{{std::cos(glm::radians(v[0].AsNumber()))}}; }},
    {"abs", 1, [](const Values& v) { return Value{{std::abs(v[0].AsNumber())}}; }},
    {"sqrt", 1, [](const Values& v) { return Value{{std::sqrt(v[0].AsNumber())}}; }},
    {"floor", 1, [](const Values& v) { return Value{{std::floor(v[0].AsNumber())}}; }},
    {"min", 2, [](const Values& v) { return Value{{std::min(v[0].AsNumber(), v[1].AsNumber())}}; }},
    {"max", 2, [](const Values& v) { return Value{{std::max(v[0].AsNumber(), v[1].AsNumber())}}; }},
    {"alpha", 2,
     [](const Values& v) {
       return FromColour({Vec3(v[0].AsColour()), v[1].AsNumber()});
     }},
    {"mix", 3, Mix},
    {"rand", 1, Random},
    {"pick", 2, Pick},
};

class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : _rest(text), _scope(scope) {}

  Value Whole() {
    const Value value = Joined(List());
    if (!_rest.empty()) throw std::runtime_error(fmt::format("unexpected '{}'", _rest));
    return value;
  }

 private:
  bool Take(char c) {
    if (!_rest.starts_with(c)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  std::string_view TakeWord() {
    size_t length = 0;
    while (length < _rest.size() && (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '_')) {
      ++length;
    }
    const std::string_view word = _rest.substr(0, length);
    _rest.remove_prefix(length);
    return word;
  }

  // A single value passes through whole, with its colour flag or text. Several are flattened into
  // one plain list, so "(1,2),3" is three numbers, and four joined numbers are not a colour.
  static Value Joined(const Values& values) {
    if (values.size() == 1) return values[0];
    Value joined;
    for (const Value& value : values) std::ranges::copy(value.numbers, std::back_inserter(joined.numbers));
    return joined;
  }

  Values List() {
    Values values;
    do {
      values.push_back(Comparison());
    } while (Take(','));
    return values;
  }

  Values ListToBracket() {
    Values values = List();
    if (!Take(')')) throw std::runtime_error("a ) is missing");
    return values;
  }

  // Gives 1 or 0 and takes one comparison at most: in "1<2<3" the second '<' is left over and
  // becomes an error.
  Value Comparison() {
    const Value left = Sum();
    if (Take('<')) return Combine(left, Sum(), std::less());
    if (Take('>')) return Combine(left, Sum(), std::greater());
    return left;
  }

  // The loop groups from the left, so 10-3-2 is 5.
  Value Sum() {
    Value value = Product();
    while (true) {
      if (Take('+')) {
        value = Combine(value, Product(), std::plus());
      } else if (Take('-')) {
        value = Combine(value, Product(), std::minus());
      } else {
        return value;
      }
    }
  }

  Value Product() {
    Value value = Atom();
    while (true) {
      if (Take('*')) {
        value = Combine(value, Atom(), std::multiplies());
      } else if (Take('/')) {
        value = Combine(value, Atom(), std::divides());
      } else if (Take('%')) {
        value = Combine(value, Atom(), [](float a, float b) { return std::fmod(a, b); });
      } else {
        return value;
      }
    }
  }

  Value Atom() {
    // The minus takes just the next atom, so it binds tighter than '*'. Subtracting from 0 through
    // Combine works for vectors and keeps a colour's opacity.
    if (Take('-')) return Combine({{0}}, Atom(), std::minus());
    if (Take('(')) return Joined(ListToBracket());
    if (Take('#')) return HexColour(TakeWord());
    if (_rest.starts_with('.') || (!_rest.empty() && std::isdigit(static_cast<unsigned char>(_rest[0])))) {
      return Number();
    }
    // Digits were dealt with above, because TakeWord would accept them as part of a name. A
    // bracket right after the word makes it a call.
    const std::string_view name = TakeWord();
    if (name.empty()) throw std::runtime_error("a value is missing");
    if (Take('(')) return Call(name, ListToBracket());
    if (const Value* value = _scope.Find(name)) return *value;
    throw std::runtime_error(fmt::format("nothing is called '{}'", name));
  }

  Value Number() {
    float number = 0;
    const char* end = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number).ptr;
    _rest.remove_prefix(end - _rest.data());
    return {{number}};
  }

  static Value HexColour(std::string_view digits) {
    // Up to four digits are one per channel, otherwise two. "f80" gives 15/15, 8/15 and 0/15; the
    // opacity keeps its initial 1 when it is not written.
    const size_t size = digits.size(), width = size <= 4 ? 1 : 2;
    const bool hex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
    if (!hex || (size != 3 && size != 4 && size != 6 && size != 8)) throw std::runtime_error("a malformed colour");
    Colour colour(1);
    for (size_t i = 0; i < size / width; ++i) {
      colour[i] = std::stoi(std::string(digits.substr(i * width, width)), nullptr, 16) / (width == 1 ? 15.0f : 255.0f);
    }
    return FromColour(colour);
  }

  static Value Call(std::string_view name, const Values& arguments) {
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw std::runtime_error(fmt::format("no function is called '{}'", name));
    if (arguments.size() < function->leastArguments) throw std::runtime_error("too few arguments");
    return function->call(arguments);
  }

  std::string_view _rest;
  const Scope& _scope;
};

}  // namespace

float Value::AsNumber() const { return AsVector<1>(*this).x; }
Vec2 Value::AsVec2() const { return AsVector<2>(*this); }
Vec3 Value::AsVec3() const { return AsVector<3>(*this); }
Vec4 Value::AsVec4() const { return AsVector<4>(*this); }

// Clamps only when the colour is read, so a shade may go above 1 midway through a calculation.
Colour Value::AsColour() const {
  if (!isColour) throw std::runtime_error("expected a colour");
  return glm::clamp(AsVec4(), 0.0f, 1.0f);
}

// The innermost scope wins, so a local name hides an outer one. Null means that no scope has it.
const Value* Scope::Find(std::string_view name) const {
  if (const auto found = values.find(name); found != values.end()) return &found->second;
  return outer ? outer->Find(name) : nullptr;
}

Value Evaluate(std::string_view expression, const Scope& scope) {
  if (expression.starts_with('"')) return {{}, false, Interpolate(expression.substr(1, expression.size() - 2), scope)};
  try {
    const Value value = Evaluator(expression, scope).Whole();
    // Catches the outcome of a division by 0 or the root of a negative number. The throw below
    // lands in this function's own catch, which adds the expression to the message.
    if (std::ranges::all_of(value.numbers, [](float number) { return std::isfinite(number); })) return value;
    throw std::runtime_error("not a finite number");
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{} in '{}'", error.what(), expression));
  }
}

std::string Interpolate(std::string_view text, const Scope& scope) {
  // One test covers both cases: with no '{' the search for '}' starts past the end and finds
  // nothing either.
  const size_t open = text.find('{'), close = text.find('}', open);
  if (close == std::string_view::npos) return std::string(text);
  const Value value = Evaluate(text.substr(open + 1, close - open - 1), scope);
  // A value has either text or numbers, so one of the two prints as nothing. "a{1+1}b" becomes
  // "a2b", and a vector is written with spaces between its numbers. Only the rest of the text is
  // searched again, not the inserted value.
  return fmt::format("{}{}{:.5g}{}", text.substr(0, open), value.text, fmt::join(value.numbers, " "),
                     Interpolate(text.substr(close + 1), scope));
}

float Hash(const std::vector<float>& numbers) {
  uint32_t state = 0x9e3779b9;
  for (const float number : numbers) {
    // Seeds are rounded to steps of 1/512, so 1 and 1.0005 count as the same. Their order matters,
    // as each one is mixed into the state left by the last.
    state += static_cast<uint32_t>(std::lround(number * 512));
    for (const uint32_t multiplier : {0x85ebca6bu, 0xc2b2ae35u}) state = (state ^ state >> 15) * multiplier;
    state ^= state >> 16;
  }
  // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
  // below 1.
  return static_cast<float>(state >> 8) / (1 << 24);
}

}  // namespace vellora::shapes
