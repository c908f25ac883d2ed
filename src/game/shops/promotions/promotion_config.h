// The catalogue of promotion packs, and the two rotations that say which one is on offer. It is kept in a file, which
// the design sheets fill at first and the remote settings may change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/io/members.h"
#include "game/foundation/design/promotion.h"

namespace vellora {

class PromotionConfig : public Component {
 public:
  using Promotion = vellora::Promotion;

  struct Reward {
    int kind = 0;  // a RewardDesign::RewardPromo
    int amount = 0;
  };
  struct PromotionDetail {
    Promotion _type = Promotion::Head_Start;
    bool _isActive = false;
    std::string _name;
    int _percentOFF = 0;
    int _main_item_1 = 0, _main_value_1 = 0, _main_item_2 = 0, _main_value_2 = 0, _main_item_3 = 0, _main_value_3 = 0;
    int _bonus_1 = 0, _bonus_value_1 = 0, _bonus_2 = 0, _bonus_value_2 = 0, _bonus_3 = 0, _bonus_value_3 = 0;
    int _bonus_4 = 0, _bonus_value_4 = 0, _bonus_5 = 0, _bonus_value_5 = 0;

    // Slots count from 1; any other holds nothing.
    Reward Main(int slot) const;
    Reward Bonus(int slot) const;

    VELLORA_MEMBERS(_type, _isActive, _name, _percentOFF, _main_item_1, _main_value_1, _main_item_2, _main_value_2,
                    _main_item_3, _main_value_3, _bonus_1, _bonus_value_1, _bonus_2, _bonus_value_2, _bonus_3,
                    _bonus_value_3, _bonus_4, _bonus_value_4, _bonus_5, _bonus_value_5)
  };
  struct DailyFlow {
    std::string _dayStart = "5-Jun-2018";
    std::vector<std::string> _listPromo;
    VELLORA_MEMBERS(_dayStart, _listPromo)
  };
  struct RetentionFlow {
    std::vector<std::string> _listPromo;
    VELLORA_MEMBERS(_listPromo)
  };
  struct PromotionPack {
    Promotion _type = Promotion::Head_Start;
    std::string _strJson;
    VELLORA_MEMBERS(_type, _strJson)
  };
  // The stored form: each part as a JSON text, which is how the remote settings deliver it.
  struct PromotionRemote {
    std::string _strJsonDailyFlow;
    std::string _strJsonRetentionFlow;
    std::vector<PromotionPack> _listPromotion;
    VELLORA_MEMBERS(_strJsonDailyFlow, _strJsonRetentionFlow, _listPromotion)
  };

  static inline Ref<PromotionConfig> Instance;

  static Promotion GetTypePromo(std::string_view name);
  // Whether the pack's discount lies in 0 to 100 % and each reward is of a known kind, in an amount from 0 up, and
  // for a character one that the design has. Any other pack is unsound, wherever it comes from.
  static bool IsUsable(const PromotionDetail& pack);
  // The packs that last for good, which have neither an amount nor a usual price.
  static bool IsPermanent(Promotion pack) { return pack == Promotion::Coin_Tripler || pack == Promotion::Star_Doubler; }

  // Reads the file; one that is missing or unsound is built anew from the design sheets.
  void DataLoad();
  // With `pareJsion`, takes up the changed texts of `_promtion` first; if any is unsound, all are put back.
  void DataSave(bool pareJsion);
  // Throws, changing nothing, when a text of `_promtion` is unsound.
  void PareJsion();
  void DataDefault();

  // Throws for a pack that the catalogue lacks.
  const PromotionDetail& Pack(Promotion type) const { return _promotionDetail.at(static_cast<size_t>(type)); }

  std::string SavePathJSON;
  PromotionRemote _promtion;
  DailyFlow _dailyFlow;
  RetentionFlow _retentionFlow;
  std::vector<PromotionDetail> _promotionDetail;

 protected:
  void OnCreated() override;

 private:
  PromotionRemote _accepted;  // the texts from which the parsed objects were made
};

}  // namespace vellora
