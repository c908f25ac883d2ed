// Carries out the local services' calls in a later frame, as a server's answers would arrive.
// It counts frames, not time, so a scripted game is the same on every machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "platform/answer.h"

namespace vellora::platform {

enum class Service { Social, Auth, Database, Storage, Games, Ads, Platform };
enum class Fault { None, Fail, Late, Silent };

class Courier {
 public:
  static constexpr int kLateFrames = 12 * 60;

  // Runs `work` and hands its answer to `reply`, if there is one. Work that throws has failed.
  void Send(Service service, std::function<Answer()> work, Reply reply);
  // For what needs no server: it runs in the next frame whatever the faults.
  void Later(std::function<void()> task, int frames = 1);
  void Update();

  void SetOffline(bool offline) { _offline = offline; }
  bool Offline() const { return _offline; }
  void SetFault(Service service, Fault fault) { _faults[service] = fault; }
  // Reads an object such as {"storage": "silent", "ads": "late"}, when the file exists.
  void LoadFaults(const std::filesystem::path& file);

 private:
  struct Parcel {
    std::int64_t dueFrame;
    std::function<void()> deliver;
  };

  std::vector<Parcel> _parcels;
  std::map<Service, Fault> _faults;
  std::int64_t _frame = 0;
  bool _offline = false;
};

}  // namespace vellora::platform
