#include "platform/services.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/io/links.h"
#include "engine/io/message_box.h"
#include "platform/local/accounts.h"
#include "platform/local/analytics_file.h"
#include "platform/local/courier.h"
#include "platform/local/database.h"
#include "platform/local/local_ad_network.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_game_service.h"
#include "platform/local/local_notification_centre.h"
#include "platform/local/local_social_network.h"
#include "platform/local/remote_file.h"

namespace vellora::platform {
namespace {

Services* current = nullptr;

void DoWithoutDesktop() {
  Links::SetHandler([](const std::string& address) { Log::Info("Open {}", address); });
  MessageBox::SetPresenter([](const MessageBox&) { return MessageBox::kDismissed; });
}

}  // namespace

// The place to put a hosted service in: docs/services.md says what each must provide.
struct Services::Backend {
  explicit Backend(const ServiceOptions& options) : options(options) {}

  ServiceOptions options;
  Settings settings = Settings::Load(options.dataDir / "settings.json");
  Courier courier;
  platform::Database database{options.servicesDir / "services.db"};
  Accounts accounts{database, options.dataDir / "social.token"};
  LocalSocialNetwork social{courier, database, accounts, settings.socialPictureHost};
  LocalCloud cloud{courier, database, accounts};
  LocalGameService games{courier, database, accounts, options.dataDir / "game-service.key"};
  LocalAdNetwork ads{courier};
  AnalyticsFile analytics{options.dataDir / "analytics.jsonl"};
  RemoteFile remote{options.servicesDir / "remote-settings.json"};
  LocalNotificationCentre notifications{options.desktop};
};

Services::Services(const ServiceOptions& options) : _backend(std::make_unique<Backend>(options)) {
  _backend->courier.SetOffline(options.offline);
  _backend->courier.LoadFaults(options.servicesDir / "faults.json");
  Http::SetOffline(options.offline);
  if (!options.desktop) DoWithoutDesktop();
  current = this;
}

Services::~Services() {
  Http::Shutdown();
  if (current == this) current = nullptr;
}

Services& Services::Get() {
  if (!current) throw std::logic_error("the outside services have not been started");
  return *current;
}

Services* Services::Find() { return current; }

void Services::Update() {
  _backend->courier.Update();
  _backend->notifications.DeliverDue();
}

const Settings& Services::Config() const { return _backend->settings; }
SocialNetwork& Services::Social() { return _backend->social; }
CloudAuth& Services::Auth() { return _backend->cloud; }
CloudDatabase& Services::Database() { return _backend->cloud; }
CloudStorage& Services::Storage() { return _backend->cloud; }
GameService& Services::Games() { return _backend->games; }
AdNetwork& Services::Ads() { return _backend->ads; }
Analytics& Services::Events() { return _backend->analytics; }
RemoteStore& Services::Remote() { return _backend->remote; }
NotificationCentre& Services::Notifications() { return _backend->notifications; }
Courier& Services::Answers() { return _backend->courier; }

bool HasNetwork() { return current && !current->Answers().Offline(); }

const Settings& Config() {
  static const Settings kEmpty;
  return current ? current->Config() : kEmpty;
}

}  // namespace vellora::platform
