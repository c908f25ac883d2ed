#include "engine/render/frame_pacer.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace vellora {
namespace {

constexpr double kSlowestMonitor = 24;
constexpr double kFastestMonitor = 500;
// A frame that took this share of a refresh has been held by the swap, or is slow; waiting would only cost frames.
constexpr double kHeldShare = 0.9;

}  // namespace

FramePacer::FramePacer(double refreshRate, bool paced) : _paced(paced) {
  if (refreshRate < kSlowestMonitor || refreshRate > kFastestMonitor) refreshRate = kUnknownRefreshRate;
  _period = std::chrono::duration_cast<Stopwatch::duration>(std::chrono::duration<double>(1 / refreshRate));
}

bool FramePacer::Wanted() {
  const char* unpaced = std::getenv("VELLORA_UNPACED");
  return !unpaced || std::string_view(unpaced).empty() || std::string_view(unpaced) == "0";
}

FramePacer::Stopwatch::time_point FramePacer::NextFrame(Stopwatch::time_point began, Stopwatch::time_point presented,
                                                        bool inBackground) {
  const Stopwatch::time_point next = _paced ? Paced(began, presented) : presented;
  return inBackground ? std::max(next, began + kShortestBackgroundFrame) : next;
}

FramePacer::Stopwatch::time_point FramePacer::Paced(Stopwatch::time_point began, Stopwatch::time_point presented) {
  const bool held = presented - began >= std::chrono::duration_cast<Stopwatch::duration>(_period * kHeldShare);
  if (held) return _deadline = presented;
  // Fallen behind (the first frame, or a wait that woke far too late), the pace starts afresh from this frame rather
  // than rushing frames to catch up.
  _deadline += _period;
  if (_deadline < presented) _deadline = began + _period;
  return _deadline;
}

}  // namespace vellora
