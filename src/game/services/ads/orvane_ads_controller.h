// The house-ad client: asks the publisher's delivery service for one ad, with a signed request.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace vellora {

class OrvaneAdsController : public Component {
 public:
  struct AdsInfo {
    std::string id;
    std::string title;
    std::string link;  // From outside: open it with Links::OpenWeb.
    std::string description;
    std::string icon;
    std::string revision;
  };

  static inline Ref<OrvaneAdsController> Instance;

  void InitOrvaneAds();
  Routine AdsRequest(std::string providerId, std::string deviceId, std::string salt, std::string unused,
                     std::string sign);

  static std::string RandomString(int length);
  static std::string GenerateSHA256String(std::string_view text);
  static std::string GetStringFromHash(std::string_view bytes);

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;

 private:
  std::string _url;
  std::string _providerId;
  std::string _secretKey;
  std::string _deviceId = "null";
};

}  // namespace vellora
