/*
 * Builds the outside services and gives the game each one through its interface, local or hosted.
 * Backend owns them all, and Serving makes the choice for each accessor, so callers need not know
 * which kind they hold. The instance made last is the one that Get, Find and the free functions
 * use. Update must run each frame, since it drives the courier, the notifications and the server.
 */
#include "platform/services.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/io/links.h"
#include "engine/io/message_box.h"
#include "platform/hosted/hosted_analytics.h"
#include "platform/hosted/hosted_cloud.h"
#include "platform/hosted/hosted_game_service.h"
#include "platform/hosted/hosted_remote_store.h"
#include "platform/hosted/hosted_social_network.h"
#include "platform/hosted/server.h"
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

// Not owned. The constructor sets it, and the destructor clears it if it still points to that
// instance.
Services* current = nullptr;

void DoWithoutDesktop() {
  // Links are logged instead of opened, and a message box counts as dismissed at once, so that a
  // script never waits for a click.
  Links::SetHandler([](const std::string& address) { Log::Info("Open {}", address); });
  MessageBox::SetPresenter([](const MessageBox&) { return MessageBox::kDismissed; });
}

std::string CaFile(const ServiceOptions& options, const Settings& settings) {
  if (settings.serverCaFile.empty()) return {};
  const std::filesystem::path file = options.dataDir / settings.serverCaFile;  // An absolute one stays as it is.
  // A missing file only causes a warning. Its path is still returned, as an empty one would mean
  // that none was set.
  if (std::error_code error; !std::filesystem::is_regular_file(file, error))
    Log::Warning("The server's certificate authorities in settings.json name no file: {}", file.string());
  return file.string();
}

// The hosted server's adapters, for the services that it provides. docs/services.md says what each must provide.
struct Hosted {
  Hosted(const ServiceOptions& options, const Settings& settings)
      : server(settings.serverUrl, settings.appId, CaFile(options, settings)),
        social(server, options.dataDir / "social.token", settings.socialPictureHost),
        cloud(server),
        games(server, social, options.dataDir / "game-service.json"),
        analytics(server, options.dataDir / "analytics.jsonl", options.dataDir / "analytics-queue.jsonl"),
        remote(server, options.dataDir / "remote-cache.json") {}

  // Declared first because every adapter below is constructed with it, and games with social as
  // well. Members are built in this order and destroyed in reverse.
  Server server;
  HostedSocialNetwork social;
  HostedCloud cloud;
  HostedGameService games;
  HostedAnalytics analytics;
  HostedRemoteStore remote;
  bool started = false;
};

}  // namespace

// The local services, and the hosted ones in their place when the settings name a server. Ads and notifications stay
// local: there is no ad network or push service to reach.
struct Services::Backend {
  explicit Backend(const ServiceOptions& options) : options(options) {
    // The members below are already built when this body runs, so the settings are loaded and the
    // local services exist even when a server takes their place.
    Http::SetOffline(options.offline);  // Before the server is first asked.
    if (settings.serverUrl.empty()) return;
    // Only a warning: the hosted services are made all the same, and a mistyped address does not
    // bring back the local ones.
    if (!Http::IsWebAddress(settings.serverUrl))
      Log::Warning("The server's address in settings.json is no web address");
    hosted = std::make_unique<Hosted>(options, settings);
  }

  // The hosted adapter when there is a server, else the local implementation.
  template <class Interface, class Local, class Remote>
  Interface& Serving(Local& local, Remote Hosted::*remote) {
    // The cast gives both branches the type Interface, since the local class and the hosted one
    // are otherwise unrelated here.
    return hosted ? static_cast<Interface&>((*hosted).*remote) : local;
  }

  // The order of these members matters: the settings need the options, and the services need the
  // courier, database and accounts above them.
  ServiceOptions options;
  Settings settings = Settings::Load(options.dataDir / "settings.json");
  Courier courier;
  // Qualified, because plain Database would find the member function Services::Database here.
  platform::Database database{options.servicesDir / "services.db"};
  Accounts accounts{database, options.dataDir / "social.token"};
  LocalSocialNetwork social{courier, database, accounts, settings.socialPictureHost};
  LocalCloud cloud{courier, database, accounts};
  LocalGameService games{courier, database, accounts, options.dataDir / "game-service.key"};
  LocalAdNetwork ads{courier};
  AnalyticsFile analytics{options.dataDir / "analytics.jsonl"};
  RemoteFile remote{options.servicesDir / "remote-settings.json"};
  LocalNotificationCentre notifications{options.desktop};
  // Null means that the local services answer. Serving, Update and Reachable all decide by it.
  std::unique_ptr<Hosted> hosted;
};

Services::Services(const ServiceOptions& options) : _backend(std::make_unique<Backend>(options)) {
  _backend->courier.SetOffline(options.offline);
  _backend->courier.LoadFaults(options.servicesDir / "faults.json");
  if (!options.desktop) DoWithoutDesktop();
  // Set last, so that Get and Find never hand out an instance whose constructor is still at work.
  current = this;
}

Services::~Services() {
  // HTTP stops while the backend still exists, as _backend is destroyed only after this body.
  Http::Shutdown();
  // A newer instance may have taken the pointer over, and must keep it.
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
  if (Hosted* hosted = _backend->hosted.get()) {
    // At the first frame, when a simulated clock has begun, so that the answers come in the same frames every time.
    if (!std::exchange(hosted->started, true)) hosted->remote.Fetch();
    hosted->server.Update();
    hosted->analytics.Update();
  }
}

bool Services::Reachable() const {
  // Asked first, so that it holds for a hosted server too. The courier can also go offline by
  // itself, through Answers.
  if (_backend->options.offline) return false;
  return _backend->hosted ? _backend->hosted->server.Reachable() : !_backend->courier.Offline();
}

const Settings& Services::Config() const { return _backend->settings; }
SocialNetwork& Services::Social() { return _backend->Serving<SocialNetwork>(_backend->social, &Hosted::social); }
CloudAuth& Services::Auth() { return _backend->Serving<CloudAuth>(_backend->cloud, &Hosted::cloud); }
// Auth, Database and Storage give three interfaces of the same cloud object.
CloudDatabase& Services::Database() { return _backend->Serving<CloudDatabase>(_backend->cloud, &Hosted::cloud); }
CloudStorage& Services::Storage() { return _backend->Serving<CloudStorage>(_backend->cloud, &Hosted::cloud); }
GameService& Services::Games() { return _backend->Serving<GameService>(_backend->games, &Hosted::games); }
AdNetwork& Services::Ads() { return _backend->ads; }
Analytics& Services::Events() { return _backend->Serving<Analytics>(_backend->analytics, &Hosted::analytics); }
RemoteStore& Services::Remote() { return _backend->Serving<RemoteStore>(_backend->remote, &Hosted::remote); }
NotificationCentre& Services::Notifications() { return _backend->notifications; }
Courier& Services::Answers() { return _backend->courier; }

bool HasNetwork() { return current && current->Reachable(); }

const Settings& Config() {
  // Static, so that the reference outlives the call. One taken from a Services, by contrast, ends
  // with it.
  static const Settings kEmpty;
  return current ? current->Config() : kEmpty;
}

}  // namespace vellora::platform
