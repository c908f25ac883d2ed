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
  /// The set-up has ended without getting ready: waiting longer brings nothing. Polled like `IsInited`.
  virtual bool HasFailed() const { return false; }
};

}  // namespace vellora
