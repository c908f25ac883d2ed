/*
 * Registers the component classes of the services group under text names, so that the component
 * system can refer to each by its string. The calls pair a class, fixed at compile time, with its
 * name, and run in the order of the includes above: ads, analytics, cloud, consent, developer
 * tools, friends, game services, remote settings, social and web.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/ads/cross_promotion_popup.h"
#include "game/services/ads/hud_test_ads.h"
#include "game/services/ads/orvane_ads_controller.h"
#include "game/services/ads/other_networks.h"
#include "game/services/ads/test_ads.h"
#include "game/services/analytics/firebase_log.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/cloud/firebase_storage.h"
#include "game/services/consent/gdpr_control.h"
#include "game/services/developer_tools.h"
#include "game/services/friends/friend_interface.h"
#include "game/services/friends/hud_friend_list.h"
#include "game/services/friends/hud_social_cotroller.h"
#include "game/services/friends/hud_top_run.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/game_services/achivement_config.h"
#include "game/services/game_services/google_service.h"
#include "game/services/game_services/hud_game_service.h"
#include "game/services/game_services/ios_game_center.h"
#include "game/services/remote/remote_config_controller.h"
#include "game/services/social/fb_controller.h"
#include "game/services/social/social_controller.h"
#include "game/services/web/ratting_analytics.h"
#include "game/services/web/www_handler.h"

namespace vellora {

// Each string repeats the C++ class name letter for letter, spellings such as "HudSocialCotroller"
// and "AchivementConfig" included, so a corrected spelling on one side alone would make the two
// differ. Plain helpers such as UserInfo are not components and have no line here.
void RegisterServicesTypes() {
  ComponentTypes::Add<AdsManagerController>("AdsManagerController");
  ComponentTypes::Add<AudienceNetAdsController>("AudienceNetAdsController");
  ComponentTypes::Add<EngineAdsController>("EngineAdsController");
  ComponentTypes::Add<TapdaqAdsController>("TapdaqAdsController");
  ComponentTypes::Add<CrossPromotionPopup>("CrossPromotionPopup");
  ComponentTypes::Add<HudTestAds>("HudTestAds");
  ComponentTypes::Add<OrvaneAdsController>("OrvaneAdsController");
  ComponentTypes::Add<TestAds>("TestAds");
  ComponentTypes::Add<Firebase_Log>("Firebase_Log");
  ComponentTypes::Add<Firebase_Auth>("Firebase_Auth");
  ComponentTypes::Add<Firebase_Data>("Firebase_Data");
  ComponentTypes::Add<Firebase_Storage>("Firebase_Storage");
  // No platform condition surrounds this line or the one for IOSGameCenter, so both names are
  // registered on whatever platform this function is built for.
  ComponentTypes::Add<IOSIcloud>("IOSIcloud");
  ComponentTypes::Add<GDPRControl>("GDPRControl");
  ComponentTypes::Add<DeveloperTools>("DeveloperTools");
  ComponentTypes::Add<FriendInterface>("FriendInterface");
  ComponentTypes::Add<HudFriendList>("HudFriendList");
  ComponentTypes::Add<HudSocialCotroller>("HudSocialCotroller");
  ComponentTypes::Add<HudTopRun>("HudTopRun");
  ComponentTypes::Add<LocalFriendList>("LocalFriendList");
  ComponentTypes::Add<AchivementConfig>("AchivementConfig");
  ComponentTypes::Add<GoogleService>("GoogleService");
  ComponentTypes::Add<HudGameService>("HudGameService");
  ComponentTypes::Add<IOSGameCenter>("IOSGameCenter");
  ComponentTypes::Add<RemoteConfigController>("RemoteConfigController");
  // Registration does not fill FBController::Instance or SocialController::Instance; their
  // OnCreated does that, so code that uses these pointers depends on the components having been
  // created.
  ComponentTypes::Add<FBController>("FBController");
  ComponentTypes::Add<SocialController>("SocialController");
  ComponentTypes::Add<RattingAnalytics>("RattingAnalytics");
  ComponentTypes::Add<WWWHandler>("WWWHandler");
}

}  // namespace vellora
