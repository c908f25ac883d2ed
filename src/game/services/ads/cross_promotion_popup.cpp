/*
 * Picks a promoted game that is not installed on the device and shows its icon button and banner
 * pop-up. CheckAndLoad reads comma-separated lists of games, banners and icons from the remote
 * settings, and one position selects the matching entry in each. PickGame makes that choice and
 * remembers the game for the store link and the analytics events. Without a remote list of games,
 * the lists shipped with the game are used. AvailableToShow gates the button and the pop-up.
 */
#include "game/services/ads/cross_promotion_popup.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/io/device.h"
#include "engine/io/links.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/remote/remote_settings.h"
#include "game/services/web/www_handler.h"
#include "platform/safe_name.h"
#include "platform/services.h"

namespace vellora {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kShipped = "default";
constexpr const char* kShippedSources = "default0,default1";

// Empty entries are kept: the lists are matched by position.
std::vector<std::string> Entries(const std::string& list) {
  // "a,,b" gives three entries, the middle one empty, so b keeps position 2. An empty list gives
  // no entries.
  std::vector<std::string> entries;
  std::istringstream stream(list);
  for (std::string entry; std::getline(stream, entry, ',');) entries.push_back(entry);
  return entries;
}

std::string SourceAt(const std::string& list, std::size_t position) {
  const std::vector<std::string> sources = Entries(list);
  // A list shorter than the list of games falls back to its first entry: position 3 in a list of
  // two gives entry 0. An empty list gives an empty source, which ShowSource ignores, leaving the
  // image as it was.
  return sources.empty() ? "" : sources[position < sources.size() ? position : 0];
}

void ShowSource(Ref<ui::Image> image, const std::string& source, const std::vector<std::string>& shipped) {
  if (source.empty()) return;
  if (source.starts_with(kShipped)) {
    // "default1" selects shipped[1]. A bare "default" has no digits, which strtoul reads as 0, so
    // it selects the first.
    const std::size_t index = std::strtoul(source.c_str() + kShipped.size(), nullptr, 10);
    if (index < shipped.size()) return image->SetSprite(shipped[index]);
  }
  WWWHandler::_this->LoadUrlToImage(source, image);
}

void OpenStore(const char* page, const std::string& id) {
  // The id can come from the remote settings, so it is checked before it becomes part of an
  // address. An id that does not pass opens nothing.
  if (platform::IsSafeName(id)) Links::Open(page + id);
}

}  // namespace

void CrossPromotionPopup::Bind(Binder& bind) {
  bind.Child("popup", AlphaCanvasGroup);
  bind.Child("promotedGame", iconButton);
  bind.Child("banner", mainImage);
  bind.Field("banners", defaultBannerList);
  bind.Field("icons", defaultIconList);
  bind.Action("CheckAndLoad", &CrossPromotionPopup::CheckAndLoad);
  bind.Action("OpenPopup", &CrossPromotionPopup::OpenPopup);
  bind.Action("ClosePopup", &CrossPromotionPopup::ClosePopup);
  bind.Action("OnInstall", &CrossPromotionPopup::OnInstall);
  bind.Action("GotoStoreIOS", &CrossPromotionPopup::GotoStoreIOS);
}

void CrossPromotionPopup::OnCreated() {
  _this = this;
  AlphaCanvasGroup->SetActive(false);
  iconButton->SetActive(false);
  defaultStoreUrlList = platform::Config().promotedGames;
  // Gives the store link a game before CheckAndLoad has made a choice.
  androidStoreUrl = SourceAt(defaultStoreUrlList, 0);
  iosStoreUrl = platform::Config().promotedIosId;
}

bool CrossPromotionPopup::IsShown() const { return AlphaCanvasGroup->IsActiveSelf(); }

void CrossPromotionPopup::CheckAndLoad() {
  const std::string stores =
      RemoteSettings::GetString(RemoteConfigConstant::key_store_url_android, defaultStoreUrlList);
  imageUrl = RemoteSettings::GetString(RemoteConfigConstant::key_image_url_android, kShippedSources);
  iconImageUrl = RemoteSettings::GetString(RemoteConfigConstant::key_icon_url_android, kShippedSources);
  // Read afresh on each check, which also undoes a false that PickGame left behind last time.
  AvailableToShow = RemoteSettings::GetBool(RemoteConfigConstant::key_show_bool_android);

  if (!AvailableToShow) {
    iconButton->SetActive(false);
    return ClosePopup();
  }
  if (stores.empty()) {
    RandomDefaultImage();
  } else if (const auto position = PickGame(stores)) {
    SetSpriteIconImage(SourceAt(iconImageUrl, *position));
    SetSpriteMainImage(SourceAt(imageUrl, *position));
  }
  // Asked again because PickGame clears the flag when no game is left to promote.
  if (AvailableToShow) iconButton->SetActive(true);
}

void CrossPromotionPopup::RandomDefaultImage() {
  const auto position = PickGame(defaultStoreUrlList);
  // The shipped lists may be shorter than the list of games; an image without an entry stays as it
  // is.
  if (position && *position < defaultBannerList.size()) mainImage->SetSprite(defaultBannerList[*position]);
  if (position && *position < defaultIconList.size()) iconButton->SetSprite(defaultIconList[*position]);
}

std::optional<std::size_t> CrossPromotionPopup::PickGame(const std::string& storeList) {
  const std::vector<std::string> games = Entries(storeList);
  std::vector<std::size_t> absent;
  for (std::size_t position = 0; position < games.size(); ++position) {
    // Positions in the full list are collected, not names. With three games and the second
    // installed, absent holds 0 and 2, and choosing 2 still matches the third banner and icon.
    if (platform::IsSafeName(games[position]) && !IsAppInstalled(games[position])) absent.push_back(position);
  }
  if (absent.empty()) {
    AvailableToShow = false;
    return std::nullopt;
  }
  const std::size_t position = absent[Random::Range(0, static_cast<int>(absent.size()))];
  androidStoreUrl = games[position];
  return position;
}

bool CrossPromotionPopup::IsAppInstalled(const std::string& packageId) { return Device::CanLaunch(packageId); }

void CrossPromotionPopup::SetSpriteMainImage(const std::string& source) {
  ShowSource(mainImage, source, defaultBannerList);
}

void CrossPromotionPopup::SetSpriteIconImage(const std::string& source) {
  ShowSource(iconButton, source, defaultIconList);
}

void CrossPromotionPopup::OpenPopup() {
  if (!AvailableToShow) return;
  FadeIn(AlphaCanvasGroup->Owner(), kFadeSeconds);
  Firebase_Analytics::FirebaseLogEvent(CROSS_PROMO_OPEN_KEY, androidStoreUrl, 1);
}

void CrossPromotionPopup::OpenPopupFirstTime() {
  // Keeps the pop-up away from players still in the tutorial and from a run in progress.
  if (SaveGame::Data().IsTutorialComplete() && !HudController::Instance->_isPlayGame) OpenPopup();
}

void CrossPromotionPopup::ClosePopup() {
  FadeOut(AlphaCanvasGroup->Owner(), kFadeSeconds);
  HudController& hud = *HudController::Instance;
  // Closing may lead straight to the character offer, unless the daily info is there. This also
  // happens when CheckAndLoad closes the pop-up because promotion is switched off.
  if (!hud._hudDailyInfo && hud.ShouldOfferCharacter()) hud.LoadDialogOfferCharacter();
}

void CrossPromotionPopup::OnInstall() {
  GotoStoreAndroid();
  // Counts the press, whether or not a store page was opened.
  Firebase_Analytics::FirebaseLogEvent(CROSS_PROMO_INSTALL_CLICK_KEY, androidStoreUrl, 1);
}

void CrossPromotionPopup::GotoStoreAndroid() { OpenStore("market://details?id=", androidStoreUrl); }

void CrossPromotionPopup::GotoStoreIOS() { OpenStore("itms-apps://app/id", iosStoreUrl); }

}  // namespace vellora
