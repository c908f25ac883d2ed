// Everything that the game asks of the outside. The application makes one and updates it each frame.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings.h"

namespace vellora::platform {

class AdNetwork;
class Analytics;
class CloudAuth;
class CloudDatabase;
class CloudStorage;
class Courier;
class GameService;
class NotificationCentre;
class RemoteStore;
class SocialNetwork;

struct ServiceOptions {
  std::filesystem::path dataDir;
  std::filesystem::path servicesDir;
  bool offline = false;
  // False for scripted play and tests: no link, message box or notification reaches the desktop.
  bool desktop = true;
};

class Services {
 public:
  explicit Services(const ServiceOptions& options);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  static Services& Get();  // Throws when there is none.
  static Services* Find();

  // Delivers the answers and notifications that are due.
  void Update();

  const Settings& Config() const;
  SocialNetwork& Social();
  CloudAuth& Auth();
  CloudDatabase& Database();
  CloudStorage& Storage();
  GameService& Games();
  AdNetwork& Ads();
  Analytics& Events();
  RemoteStore& Remote();
  NotificationCentre& Notifications();

  // Whether the services can be reached: the local ones unless the game is offline, a server when it has answered
  // lately.
  bool Reachable() const;

  // What carries the local services' answers; tests make it fail, dawdle or fall silent.
  Courier& Answers();

 private:
  struct Backend;
  std::unique_ptr<Backend> _backend;
};

// Services::Reachable, and false while there are no services.
bool HasNetwork();

// The settings, or empty ones while there are no services.
const Settings& Config();

// Lists the components of the services' own screens.
void RegisterPlatformTypes();

}  // namespace vellora::platform
