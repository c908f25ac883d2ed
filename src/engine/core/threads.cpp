/*
 * One mutex guards both the calls posted to the main thread and the futures of the workers.
 * TakeAll empties a list under the lock and its contents are dealt with after, so a call or a
 * worker may post and start more without a deadlock.
 */
#include "engine/core/threads.h"

#include <pthread.h>

#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace vellora {
namespace {

// Linux allows 16 bytes with the closing zero, and refuses a longer name instead of cutting it.
constexpr std::size_t kLongestThreadName = 15;

std::mutex mutex;
std::vector<std::function<void()>> posted;
std::vector<std::future<void>> workers;

template <class T>
std::vector<T> TakeAll(std::vector<T>& shared) {
  const std::lock_guard lock(mutex);
  return std::exchange(shared, {});
}

}  // namespace

void MainThread::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(call));
}

void MainThread::RunPosted() {
  for (const auto& call : TakeAll(posted)) Log::Guarded("a posted call", call);
}

void MainThread::Reset() { TakeAll(posted); }

void Workers::Run(std::string name, std::function<void()> work) {
  auto worker = std::async(std::launch::async, [name = std::move(name), work = std::move(work)]() mutable {
    pthread_setname_np(pthread_self(), name.substr(0, kLongestThreadName).c_str());
    // Moving the work out destroys what it captured on this thread as soon as it has run, not when
    // the future is dropped.
    Log::Guarded(name, std::exchange(work, nullptr));
  });
  const std::lock_guard lock(mutex);
  // The future of std::async waits in its destructor, so only finished ones are dropped while the
  // lock is held.
  std::erase_if(workers,
                [](const auto& other) { return other.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  workers.push_back(std::move(worker));
}

void Workers::JoinAll() {
  // Dropping a worker's future waits for it, and it may have started others.
  while (!TakeAll(workers).empty()) continue;
}

}  // namespace vellora
