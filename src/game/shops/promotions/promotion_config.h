// UNBUILT
// The catalogue of promotion packs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/design/promotion.h"

namespace vellora {

class PromotionConfig : public Component {
 public:
  using Promotion = vellora::Promotion;

  struct DailyFlow {
    std::string _dayStart = "5-Jun-2018";
    std::vector<std::string> _listPromo;
  };
  struct RetentionFlow {
    std::vector<std::string> _listPromo;
  };

  struct PromotionJson {
    std::string _strJson;
  };
  struct PromotionRemote {
    std::vector<PromotionJson> _listPromotion;
    std::string _strJsonDailyFlow;
    std::string _strJsonRetentionFlow;
  };

  static inline Ref<PromotionConfig> Instance;

  static Promotion GetTypePromo(std::string_view name);
  void DataLoad();
  void DataSave(bool reparse);

  PromotionRemote _promtion;
  DailyFlow _dailyFlow;
  RetentionFlow _retentionFlow;
};

}  // namespace vellora
