/*
 * Loads the settings from a JSON file through a table that pairs each key with a member of
 * Settings. When the file is missing, an empty one is written first and then read like any other.
 * The same table serves writing and reading, so the two always agree on the keys.
 */
#include "platform/settings.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "platform/json_file.h"
#include "platform/local/secrets.h"

namespace vellora::platform {
namespace {

// A new setting needs a string member in Settings and a row here. Without the row it is neither
// written to the empty file nor read from a filled one.
constexpr std::pair<const char*, std::string Settings::*> kKeys[] = {
    {"serverUrl", &Settings::serverUrl},
    {"appId", &Settings::appId},
    {"serverCaFile", &Settings::serverCaFile},
    {"supportEmail", &Settings::supportEmail},
    {"socialPageUrl", &Settings::socialPageUrl},
    {"makerPageUrl", &Settings::makerPageUrl},
    {"storePageUrl", &Settings::storePageUrl},
    {"socialPictureHost", &Settings::socialPictureHost},
    {"cloudDatabaseUrl", &Settings::cloudDatabaseUrl},
    {"cloudBucketUrl", &Settings::cloudBucketUrl},
    {"leaderboardId", &Settings::leaderboardId},
    {"adAppId", &Settings::adAppId},
    {"adTestDeviceId", &Settings::adTestDeviceId},
    {"interstitialAdUnit", &Settings::interstitialAdUnit},
    {"rewardedAdUnit", &Settings::rewardedAdUnit},
    {"rewardedInterstitialAdUnit", &Settings::rewardedInterstitialAdUnit},
    {"houseAdUrl", &Settings::houseAdUrl},
    {"houseAdProviderId", &Settings::houseAdProviderId},
    {"houseAdSecretKey", &Settings::houseAdSecretKey},
    {"promotedGames", &Settings::promotedGames},
    {"promotedIosId", &Settings::promotedIosId},
    {"ratingFormUrl", &Settings::ratingFormUrl},
    {"bugReportApiUrl", &Settings::bugReportApiUrl},
    {"bugReportToken", &Settings::bugReportToken},
    {"bugReportChannel", &Settings::bugReportChannel},
    {"bugReportWebhookUrl", &Settings::bugReportWebhookUrl},
    {"bugReportSender", &Settings::bugReportSender},
    {"testUserId", &Settings::testUserId},
    {"logUploadEndpoint", &Settings::logUploadEndpoint},
    {"logUploadKeyId", &Settings::logUploadKeyId},
    {"logUploadKeySecret", &Settings::logUploadKeySecret},
    {"logUploadBucket", &Settings::logUploadBucket},
};

// Private from the start, since keys and tokens will be typed into it.
void WriteEmpty(const std::filesystem::path& file) {
  Json json;
  for (const auto& [key, member] : kKeys) json[key] = "";
  try {
    // A failed write, as in a read-only folder, is logged and goes no further, so that Load still
    // returns settings.
    WritePrivateFile(file, json.dump(2) + "\n");
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  // The file is written only when it is surely absent. If the check itself fails, a file with the
  // player's keys might be there, and must not be replaced by an empty one.
  if (std::error_code error; !std::filesystem::exists(file, error) && !error) WriteEmpty(file);
  const Json json = ReadJsonObject(file);
  Settings settings;
  // The member pointer picks the field to fill: the row for "appId" puts that key's text into
  // settings.appId.
  for (const auto& [key, member] : kKeys) settings.*member = TextMember(json, key);
  return settings;
}

}  // namespace vellora::platform
