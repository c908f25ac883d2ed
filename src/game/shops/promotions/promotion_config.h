// UNBUILT
// The catalogue of promotion packs.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class PromotionConfig : public Component {
 public:
  enum class Promotion {
    Head_Start,
    Double_Head_Start,
    Coin_Magnet,
    Double_Coin_Magnet,
    Slo_Mo,
    Double_Slo_Mo,
    Score_Doubler,
    Double_Score_Doubler,
    Best_Price,
    Double_Best_Price,
    Best_Seller,
    Coin_Tripler,
    Star_Doubler,
    Remove_Ads,
    Collector_Pack,
    Shard_Char_Pack,
    None = 100,
    Remove_Ads_Nor,
    Collector_Nor,
  };
};

}  // namespace vellora
