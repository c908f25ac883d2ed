// A service that the loading scene starts and waits for.
#pragma once

namespace vellora {

class IGameService {
 public:
  virtual ~IGameService() = default;

  /// Starts the set-up, which may go on in a routine or on another thread.
  virtual void Initialize() = 0;
  /// Polled once a frame on the main thread.
  virtual bool IsInited() const = 0;
};

}  // namespace vellora
