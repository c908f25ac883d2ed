// The ad network: one ad of each kind can be held loaded, and showing it uses it up.
#pragma once

#include <functional>
#include <string>

namespace vellora::platform {

enum class AdKind { Interstitial, RewardedInterstitial, RewardedVideo };

// A showing is `opened`, perhaps `rewarded`, then `closed`; or else only `failed`.
struct AdEvents {
  std::function<void()> opened = {};
  std::function<void(float amount, const std::string& type)> rewarded = {};
  std::function<void()> closed = {};
  std::function<void()> failed = {};
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialise(std::function<void()> onReady) = 0;
  // A load that fails says nothing: the ad just stays not loaded.
  virtual void Load(AdKind kind, const std::string& unitId) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  virtual void Show(AdKind kind, AdEvents events) = 0;
  virtual void Discard(AdKind kind) = 0;
};

}  // namespace vellora::platform
