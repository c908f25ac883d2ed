/*
 * Lists the component types of the shop screens under text names, in the single function
 * RegisterShopsTypes. Each call ties a C++ class, given as the template argument, to a string, and
 * the two are spelled alike throughout. The calls follow the order of the includes: boosts,
 * characters, collection, common, dialogs, pets, promotions, relics, store. One header may bring
 * several types, so a class added to an existing header still needs a line of its own here.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/shops/boosts/hud_single_use.h"
#include "game/shops/boosts/hud_upgrade.h"
#include "game/shops/boosts/single_use_interface.h"
#include "game/shops/boosts/skill_lvl_interface.h"
#include "game/shops/boosts/upgrade_interface.h"
#include "game/shops/characters/character_shop_interface.h"
#include "game/shops/characters/hud_avatar_character.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/characters/shard_loot_interface.h"
#include "game/shops/collection/hud_character_shop.h"
#include "game/shops/collection/tab_loaders.h"
#include "game/shops/common/avatar_interface.h"
#include "game/shops/common/device_layout.h"
#include "game/shops/common/page_list_control.h"
#include "game/shops/common/strike_line.h"
#include "game/shops/common/swipe_pager.h"
#include "game/shops/dialogs/dialog_offer.h"
#include "game/shops/dialogs/dialog_offer_character.h"
#include "game/shops/dialogs/dialog_shard_character.h"
#include "game/shops/pets/hud_avatar_pet.h"
#include "game/shops/pets/hud_pet_shop.h"
#include "game/shops/pets/hud_pet_skill.h"
#include "game/shops/pets/pet_interface.h"
#include "game/shops/promotions/hud_promos.h"
#include "game/shops/promotions/item_promos.h"
#include "game/shops/promotions/promotion_config.h"
#include "game/shops/promotions/reward_view.h"
#include "game/shops/relics/hud_reli_camera.h"
#include "game/shops/relics/hud_relic.h"
#include "game/shops/relics/notify_relic.h"
#include "game/shops/relics/relic_effect_strip.h"
#include "game/shops/relics/relic_hud_object.h"
#include "game/shops/relics/relic_page.h"
#include "game/shops/store/hud_shop.h"
#include "game/shops/store/hud_shop_new.h"
#include "game/shops/store/hud_store.h"

namespace vellora {

// The names are plain string literals, which the compiler does not compare with the classes.
// Renaming a class forces a change to the template argument but leaves the text as it was, so the
// two have to be kept in step by hand.
void RegisterShopsTypes() {
  using ComponentTypes::Add;
  Add<HudSingleUse>("HudSingleUse");
  Add<HudUpgrade>("HudUpgrade");
  Add<SingleUseInterface>("SingleUseInterface");
  Add<SkillLvlInterface>("SkillLvlInterface");
  Add<UpgradeInterface>("UpgradeInterface");
  Add<CharacterShopInterface>("CharacterShopInterface");
  Add<HudAvatarCharacter>("HudAvatarCharacter");
  Add<HudZezeza>("HudZezeza");
  Add<ShardLootInterface>("ShardLootInterface");
  Add<HudCharacterShop>("HudCharacterShop");
  Add<Tag_World>("Tag_World");
  Add<Tag_Zezeza>("Tag_Zezeza");
  Add<Tag_Felix>("Tag_Felix");
  Add<Tag_Boost>("Tag_Boost");
  Add<Tag_Shop>("Tag_Shop");
  Add<AvatarInterface>("AvatarInterface");
  Add<DeviceLayout>("DeviceLayout");
  Add<PageListControl>("PageListControl");
  Add<StrikeLine>("StrikeLine");
  Add<SwipePager>("SwipePager");
  Add<DialogOffer>("DialogOffer");
  Add<DialogOfferCharacter>("DialogOfferCharacter");
  Add<DialogShardCharacter>("DialogShardCharacter");
  Add<HudAvatarPet>("HudAvatarPet");
  Add<HudPetShop>("HudPetShop");
  Add<PetSkillInterface>("PetSkillInterface");
  Add<HudPetSkill>("HudPetSkill");
  Add<PetInterface>("PetInterface");
  Add<HudPromos>("HudPromos");
  Add<PromosBestSeller>("PromosBestSeller");
  Add<PromosBoostsPack>("PromosBoostsPack");
  Add<PromosCollector>("PromosCollector");
  Add<PromosRemove>("PromosRemove");
  Add<PromotionConfig>("PromotionConfig");
  Add<RewardView>("RewardView");
  Add<HudReliCamera>("HudReliCamera");
  Add<HudRelic>("HudRelic");
  Add<NotifyEff>("NotifyEff");
  Add<NotifyRelic>("NotifyRelic");
  Add<RelicEffectItems>("RelicEffectItems");
  Add<RelicEffectCoin>("RelicEffectCoin");
  Add<RelicEffectRight>("RelicEffectRight");
  Add<RelicHudObject>("RelicHudObject");
  // This type and RelicPage share relic_page.h, but each derives from Component by itself and is
  // registered by itself. The plain structs of relic_params.h are not components and so have no
  // line here.
  Add<RelicItem>("RelicItem");
  Add<RelicPage>("RelicPage");
  // HudShop and HudShopNew are unrelated classes with a common base, so each keeps its own name.
  Add<HudShop>("HudShop");
  Add<HudShopNew>("HudShopNew");
  // The product card: HudStore collects its cards by this type and has each one load its product.
  Add<ItemShopInterface>("ItemShopInterface");
  Add<HudStore>("HudStore");
}

}  // namespace vellora
