// The pop-up that promotes one of the publisher's other games that is not installed here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Group;
class Image;
}  // namespace ui

class CrossPromotionPopup : public Component {
 public:
  static constexpr const char* CROSS_PROMO_OPEN_KEY = "CROSS_PROMOTION_OPEN";
  static constexpr const char* CROSS_PROMO_INSTALL_CLICK_KEY = "CROSS_PROMOTION_INSTALL_CLICK";

  static inline Ref<CrossPromotionPopup> _this;

  bool IsShown() const;
  void CheckAndLoad();
  void OpenPopup();
  void OpenPopupFirstTime();
  void ClosePopup();
  void OnInstall();
  void GotoStoreAndroid();
  void GotoStoreIOS();
  // Tests whether the device can launch the package, so the id must be a package name and not a
  // store address.
  static bool IsAppInstalled(const std::string& packageId);
  void SetSpriteMainImage(const std::string& source);
  void SetSpriteIconImage(const std::string& source);
  void RandomDefaultImage();

  void Bind(Binder& bind) override;
  void OnCreated() override;

  // Gates the button and OpenPopup. The remote settings set it, and PickGame clears it when no
  // game qualifies.
  bool AvailableToShow = true;
  // Holds a package id, not a whole address; the store prefix is added when the page is opened.
  std::string androidStoreUrl;
  std::string iosStoreUrl;

 private:
  // Returns a position in storeList, or nothing if no game qualifies. It also stores the chosen
  // game in androidStoreUrl.
  std::optional<std::size_t> PickGame(const std::string& storeList);

  Ref<ui::Group> AlphaCanvasGroup;
  Ref<ui::Image> iconButton;
  Ref<ui::Image> mainImage;
  // A comma-separated list once CheckAndLoad has run, like iconImageUrl.
  std::string imageUrl = "default0";
  std::string iconImageUrl = "default0";
  std::string defaultStoreUrlList;
  std::vector<std::string> defaultBannerList;
  std::vector<std::string> defaultIconList;
};

}  // namespace vellora
