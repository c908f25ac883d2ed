/*
 * Ties three pack keys to typed parsers and gives access to their data. `MapDesignKey` makes a
 * parser while the pack is being registered, the pack feeds it its text later, and the accessors
 * find it again under the same key.
 */
#include "game/foundation/design/pack/parser_extension.h"

#include "engine/io/json_record.h"
#include "game/foundation/design/pack/design_data_parser.h"

namespace vellora {
namespace {

constexpr const char* kTrickShotKey = "GDTrickShot";
constexpr const char* kCharacterTestKey = "GDCharacterTest";
constexpr const char* kPurchasesKey = "GDPurchases";

/// Empty unless the text is an object with an array of numbers under that key.
std::vector<int> IntegersUnder(const char* key, const std::string& text) {
  try {
    // A missing key or one element of the wrong type throws, so the list is read whole or not at
    // all.
    return JsonRecord::Parse(text).at(key).get<std::vector<int>>();
  } catch (const std::exception&) {
    return {};
  }
}

template <class Parser>
const Parser& ParserOrEmpty(const char* key) {
  // One empty parser per type, static so that the returned reference stays valid.
  static const Parser empty;
  const DesignDataParser* pack = DesignDataParser::Current;
  // Readiness is checked before `Get`, as workers may still be filling the parsers. A found parser
  // belongs to the pack, so its reference must not be kept across a reload.
  const Parser* parser = pack && pack->IsInited() ? pack->Get<Parser>(key) : nullptr;
  return parser ? *parser : empty;
}

}  // namespace

void GDTrickShotParser::Deserialize(const std::string& text) { points = IntegersUnder("point", text); }

// With points 10, 20, 30, kind 1 gives 20, while kinds 3 and -1 give 1.
int GDTrickShotParser::GetValue(int kind) const { return kind >= 0 && kind < std::ssize(points) ? points[kind] : 1; }

void GDCharacterTestParser::Deserialize(const std::string& text) { trophyBuy = IntegersUnder("trophyBuy", text); }

void GDPurchasesParser::Deserialize(const std::string& text) {
  try {
    const JsonRecord::Json products = JsonRecord::Parse(text);
    // `_products[key]` adds the product before its members are read, so an error clears the whole
    // table rather than leave one half-filled.
    for (const auto& [key, product] : products.items()) JsonRecord::ReadMembers(product, _products[key]);
  } catch (const JsonError&) {
    _products.clear();
  }
}

const PurchasesData* GDPurchasesParser::GetValue(const std::string& key) const {
  const auto found = _products.find(key);
  return found == _products.end() ? nullptr : &found->second;
}

namespace ParserExtension {

std::unique_ptr<IBaseParser> MapDesignKey(const std::string& key) {
  if (key == kTrickShotKey) return std::make_unique<GDTrickShotParser>();
  if (key == kCharacterTestKey) return std::make_unique<GDCharacterTestParser>();
  if (key == kPurchasesKey) return std::make_unique<GDPurchasesParser>();
  // Other keys get a parser whose `LoadInternal` is false: their text stays readable but is not
  // parsed.
  return std::make_unique<BaseParser>();
}

const GDTrickShotParser& GDTrickShot() { return ParserOrEmpty<GDTrickShotParser>(kTrickShotKey); }

const GDCharacterTestParser& GDCharacterTest() { return ParserOrEmpty<GDCharacterTestParser>(kCharacterTestKey); }

const GDPurchasesParser& GDPurchases() { return ParserOrEmpty<GDPurchasesParser>(kPurchasesKey); }

}  // namespace ParserExtension
}  // namespace vellora
