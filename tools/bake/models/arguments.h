// The words of one statement, read as plain values, key=value pairs and flags. A word that nothing reads is an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expression.h"
#include "source.h"

namespace vellora::shapes {

class Arguments {
 public:
  Arguments(const Statement& statement, const Scope& scope) : _words(statement.words), _scope(scope) {}

  // The next plain word, as a name or as a value.
  std::string Name();
  Value Next();
  // Every plain word that is left: read the flags first.
  std::vector<std::string> RestAsWords();
  std::vector<Value> Rest();

  bool Flag(std::string_view name);
  std::optional<Value> Find(std::string_view key);
  std::string Text(std::string_view key, const std::string& fallback = "");
  float Number(std::string_view key, float fallback);
  int Count(std::string_view key, int fallback, int least);
  Vec2 Pair(std::string_view key, Vec2 fallback);
  Vec3 Vector(std::string_view key, Vec3 fallback);
  std::optional<Colour> FindColour(std::string_view key);

  void CheckAllRead() const;

 private:
  std::string TakePlain();
  std::optional<std::string> Take(std::string_view key);

  std::vector<std::string> _words;  // those not read yet
  const Scope& _scope;
};

// "key=value" as its two halves.
std::pair<std::string, std::string> SplitAssignment(const std::string& word);

}  // namespace vellora::shapes
