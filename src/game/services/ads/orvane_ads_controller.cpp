/*
 * Fetches one house ad over HTTP and hands it to the game manager. OnCreated copies the service
 * address, provider id and key from the platform configuration and OnStarted reads the device id,
 * so InitOrvaneAds has to run after both. It signs the ids with a fresh salt and starts
 * AdsRequest, a routine that posts the form, waits for the reply and stores the ad in
 * GameManagerConrol.
 */
#include "game/services/ads/orvane_ads_controller.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/binder.h"
#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/io/http.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "platform/json_file.h"
#include "platform/services.h"

namespace vellora {
namespace {

constexpr int kSaltLength = 16;

}  // namespace

void OrvaneAdsController::Bind(Binder& bind) { bind.Action("InitOrvaneAds", &OrvaneAdsController::InitOrvaneAds); }

void OrvaneAdsController::OnCreated() {
  Instance = this;
  _url = platform::Config().houseAdUrl;
  _providerId = platform::Config().houseAdProviderId;
  _secretKey = platform::Config().houseAdSecretKey;
}

void OrvaneAdsController::OnStarted() { _deviceId = Device::UniqueIdentifier(); }

void OrvaneAdsController::InitOrvaneAds() {
  const std::string salt = RandomString(kSaltLength);
  // The key goes into the hashed text but is not a form field; the salt is in both.
  const std::string sign =
      GenerateSHA256String(fmt::format("provider-id:{}.device-id:{}.{}.{}", _providerId, _deviceId, salt, _secretKey));
  Start(AdsRequest(_providerId, _deviceId, salt, "", sign));
}

// The strings come by value because the routine outlives its caller: references to the locals of
// InitOrvaneAds would dangle after the first wait.
Routine OrvaneAdsController::AdsRequest(std::string providerId, std::string deviceId, std::string salt, std::string,
                                        std::string sign) {
  const HttpFields form = {{"provider-id", providerId}, {"device-id", deviceId}, {"salt", salt}, {"sign", sign}};
  const HttpCall call = Http::Send(HttpRequest::PostForm(_url, form));
  co_await Until([&] { return call.IsDone(); });

  const platform::Json reply = platform::ParseJsonObject(call.Response().body);
  // A failed call or an empty object leaves the earlier ad and flag untouched.
  if (!call.Response().Ok() || reply.empty()) co_return;
  const auto text = [&](const char* member) { return platform::TextMember(reply, member); };
  GameManagerConrol& game = *GameManagerConrol::Instance;
  game._adsInfo = {text("id"), text("title"), text("link"), text("description"), text("icon"), text("revision")};
  // Raised after the ad is stored, so whoever sees the flag finds the fields filled.
  game._orvaneAdsComplete = true;
}

// Not from the game's generator: a salt must not repeat with the seed.
std::string OrvaneAdsController::RandomString(int length) {
  std::random_device random;
  // Both bounds are inclusive, which gives 26 letters.
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::string text;
  while (std::ssize(text) < length) text += static_cast<char>(letter(random));
  return text;
}

std::string OrvaneAdsController::GenerateSHA256String(std::string_view text) { return GetStringFromHash(Sha256(text)); }

std::string OrvaneAdsController::GetStringFromHash(std::string_view bytes) { return ToHex(bytes, /*upperCase=*/true); }

}  // namespace vellora
