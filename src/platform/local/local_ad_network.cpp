/*
 * Stands in for an ad network: loading marks a kind as ready, and showing uses up that mark before
 * a placard opens. Both go through the courier, and the answer to a show decides between the
 * opened and the failed event.
 */
#include "platform/local/local_ad_network.h"

#include <utility>

#include "platform/local/courier.h"
#include "platform/local/screens/ad_placard.h"

namespace vellora::platform {

void LocalAdNetwork::Initialise(std::function<void()> onReady) { _courier.Later(std::move(onReady)); }

void LocalAdNetwork::Load(AdKind kind, const std::string&) {
  const auto load = [this, kind] {
    _loaded.insert(kind);
    return Answer{Outcome::Success};
  };
  _courier.Send(Service::Ads, load, {});
}

void LocalAdNetwork::Show(AdKind kind, AdEvents events) {
  // The mark is taken at the call and not inside the work, so two quick shows after one load
  // cannot both open a placard.
  const bool loaded = _loaded.erase(kind) > 0;
  const auto open = [this, kind, loaded, events] {
    if (!loaded) return Answer{Outcome::Failed, "No ad is loaded."};
    AdPlacard::Open(kind, _shown++, events);
    return Answer{Outcome::Success};
  };
  _courier.Send(Service::Ads, open, [events](const Answer& answer) {
    if (const auto& event = answer.Ok() ? events.opened : events.failed) event();
  });
}

}  // namespace vellora::platform
