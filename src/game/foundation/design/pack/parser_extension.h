// The typed entries of the design pack, and the way to them. Bad data leaves a parser empty.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/members.h"
#include "game/foundation/design/pack/base_parser.h"

namespace vellora {

/// Points by kind of trick shot: {"point": [10, 20, 30]}.
class GDTrickShotParser : public BaseParser {
 public:
  bool LoadInternal() const override { return true; }
  void Deserialize(const std::string& text) override;

  const std::vector<int>& GetValues() const { return points; }
  /// 1 for a kind that has no entry.
  int GetValue(int kind) const;

 private:
  std::vector<int> points;
};

/// What each character cost in trophies, in older versions: {"trophyBuy": [0, 30]}.
class GDCharacterTestParser : public BaseParser {
 public:
  bool LoadInternal() const override { return true; }
  void Deserialize(const std::string& text) override;

  const std::vector<int>& GetValues() const { return trophyBuy; }

 private:
  std::vector<int> trophyBuy;
};

struct PurchasesData {
  std::string name;
  int value = 0;
  std::string type;

  VELLORA_MEMBERS(name, value, type)
};

/// The store's products by key: {"coin_1": {"name": "Pouch", "value": 500, "type": "coin"}}.
class GDPurchasesParser : public BaseParser {
 public:
  bool LoadInternal() const override { return true; }
  void Deserialize(const std::string& text) override;

  /// Null for an unknown product.
  const PurchasesData* GetValue(const std::string& key) const;

 private:
  std::map<std::string, PurchasesData> _products;
};

namespace ParserExtension {

std::unique_ptr<IBaseParser> MapDesignKey(const std::string& key);

// Each gives an empty parser when the pack lacks its entry or could not be read.
const GDTrickShotParser& GDTrickShot();
const GDCharacterTestParser& GDCharacterTest();
const GDPurchasesParser& GDPurchases();

}  // namespace ParserExtension
}  // namespace vellora
