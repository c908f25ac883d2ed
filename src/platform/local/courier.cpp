/*
 * Queues work and runs it when its frame comes, counted by Update. Send picks the fault for a
 * service and wraps work and reply into one task; Later queues it, and Update delivers what is due
 * in the order it was queued.
 */
#include "platform/local/courier.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "platform/json_file.h"

namespace vellora::platform {
namespace {

constexpr std::pair<const char*, Service> kServiceNames[] = {
    {"social", Service::Social},    {"auth", Service::Auth},   {"database", Service::Database},
    {"storage", Service::Storage},  {"games", Service::Games}, {"ads", Service::Ads},
    {"platform", Service::Platform}};
constexpr std::pair<const char*, Fault> kFaultNames[] = {
    {"fail", Fault::Fail}, {"late", Fault::Late}, {"silent", Fault::Silent}};

Answer Attempt(const std::function<Answer()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    return {Outcome::Failed, error.what()};
  }
}

}  // namespace

void Courier::Send(Service service, std::function<Answer()> work, Reply reply) {
  // Being offline overrides any fault set. A service without an entry gets one here with the value
  // zero, Fault::None.
  const Fault fault = _offline ? Fault::Fail : _faults[service];
  if (fault == Fault::Silent) return;
  if (fault == Fault::Fail) {
    // Replaces the work, so a failed call has no effect; its reply still comes in the next frame.
    work = [] { return Answer{Outcome::Failed, "The service cannot be reached."}; };
  }
  Later(
      [work = std::move(work), reply = std::move(reply)] {
        // The work runs at delivery, not when sent: a late call changes nothing until its 720
        // frames are over.
        const Answer answer = Attempt(work);
        if (reply) reply(answer);
      },
      fault == Fault::Late ? kLateFrames : 1);
}

void Courier::Later(std::function<void()> task, int frames) { _parcels.push_back({_frame + frames, std::move(task)}); }

void Courier::Update() {
  ++_frame;
  // Replies send further calls, so the due ones are taken out before any of them runs.
  const auto firstDue =
      std::stable_partition(_parcels.begin(), _parcels.end(), [&](const Parcel& p) { return p.dueFrame > _frame; });
  const std::vector<Parcel> due(std::make_move_iterator(firstDue), std::make_move_iterator(_parcels.end()));
  _parcels.erase(firstDue, _parcels.end());
  // A task queued by one of these is due in the next frame at the earliest.
  for (const Parcel& parcel : due) Log::Guarded("a service's answer", parcel.deliver);
}

void Courier::LoadFaults(const std::filesystem::path& file) {
  // A missing file gives an empty object and sets nothing; unknown names are passed over.
  const Json faults = ReadJsonObject(file);
  for (const auto& [serviceName, service] : kServiceNames) {
    for (const auto& [faultName, fault] : kFaultNames) {
      if (TextMember(faults, serviceName) == faultName) SetFault(service, fault);
    }
  }
}

}  // namespace vellora::platform
