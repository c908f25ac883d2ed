// The addresses, ids and keys of outside services, from settings.json in the persistent folder.
// All are empty by default, and a feature whose address is empty sends nothing.
#pragma once

#include <filesystem>
#include <string>

namespace vellora::platform {

struct Settings {
  // Writes the file, with every key empty, when there is none. A damaged one reads as empty.
  static Settings Load(const std::filesystem::path& file);

  // The hosted server, such as http://127.0.0.1:1337/parse, and its application id. Empty: the local services.
  std::string serverUrl;
  std::string appId;
  // The certificates of the authorities that sign an https server's, for a private one: a file of PEM certificates,
  // relative to the persistent folder unless absolute. Empty: the system's store.
  std::string serverCaFile;
  std::string supportEmail;
  std::string socialPageUrl;
  std::string makerPageUrl;
  std::string storePageUrl;
  std::string socialPictureHost;
  std::string cloudDatabaseUrl;
  std::string cloudBucketUrl;
  std::string leaderboardId;
  std::string adAppId;
  std::string adTestDeviceId;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  std::string rewardedInterstitialAdUnit;
  std::string houseAdUrl;
  std::string houseAdProviderId;
  std::string houseAdSecretKey;
  std::string promotedGames;
  std::string promotedIosId;
  std::string ratingFormUrl;
  std::string bugReportApiUrl;
  std::string bugReportToken;
  std::string bugReportChannel;
  std::string bugReportWebhookUrl;
  std::string bugReportSender;
  std::string testUserId;
  std::string logUploadEndpoint;
  std::string logUploadKeyId;
  std::string logUploadKeySecret;
  std::string logUploadBucket;
};

}  // namespace vellora::platform
