// An ad network whose ads are the game's own placards.
#pragma once

#include <set>

#include "platform/ad_network.h"

namespace vellora::platform {

class Courier;

class LocalAdNetwork final : public AdNetwork {
 public:
  explicit LocalAdNetwork(Courier& courier) : _courier(courier) {}

  void Initialise(std::function<void()> onReady) override;
  void Load(AdKind kind, const std::string& unitId) override;
  bool IsLoaded(AdKind kind) const override { return _loaded.contains(kind); }
  void Show(AdKind kind, AdEvents events) override;
  void Discard(AdKind kind) override { _loaded.erase(kind); }

 private:
  Courier& _courier;
  // The kinds that are loaded and neither shown nor discarded yet. It is a set, so loading a kind
  // twice still allows only one show.
  std::set<AdKind> _loaded;
  // Passed to the placard and then raised: the first gets 0, and a show with nothing loaded leaves
  // it as it was.
  int _shown = 0;
};

}  // namespace vellora::platform
