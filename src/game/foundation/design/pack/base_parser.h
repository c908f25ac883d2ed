// What reads one entry of the design pack.
#pragma once

#include <string>

namespace vellora {

class IBaseParser {
 public:
  virtual ~IBaseParser() = default;

  /// Whether the entry is parsed at start-up.
  virtual bool LoadInternal() const = 0;
  virtual void LoadDesign(const std::string& text) = 0;
  virtual void Deserialize(const std::string& text) = 0;
};

/// Deserialises at most once. By itself, it is the parser of entries that the game does not use.
class BaseParser : public IBaseParser {
 public:
  bool LoadInternal() const override { return false; }
  void LoadDesign(const std::string& text) override {
    if (isLoaded) return;
    isLoaded = true;
    Deserialize(text);
  }
  void Deserialize(const std::string&) override {}

 private:
  bool isLoaded = false;
};

// Reserved: no key selects these.
class AchievementDesignParser : public BaseParser {};
class MiravelBuildingParser : public BaseParser {};
class GachaGuaranteeParser : public BaseParser {};
class GachaPassiveDesignParser : public BaseParser {};
class GachaPoolParser : public BaseParser {};
class GachaRulesParser : public BaseParser {};
class GachaSpinParser : public BaseParser {};
class PilotConfigParser : public BaseParser {};
class PilotDesignParser : public BaseParser {};

}  // namespace vellora
