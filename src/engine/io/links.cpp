/*
 * Opens addresses by starting xdg-open as a child process, and brings failures back to the main
 * thread. OpenWeb and OpenFile both end in Open, which calls the replacement handler if one is set
 * and otherwise spawns the child. A detached thread then waits for that child, and a failed start
 * or a bad exit ends in Report, which posts the warning and the callback.
 */
#include "engine/io/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/io/http.h"

namespace vellora {
namespace {

Links::Handler replacement;

void Report(Links::Unopened unopened, std::string address) {
  MainThread::Post([unopened = std::move(unopened), address = std::move(address)] {
    Log::Warning("Nothing on this desktop could open {}", address);
    if (unopened) unopened(address);
  });
}

// The address is one argument and meets no shell.
void OpenOnDesktop(std::string address, Links::Unopened unopened) {
  char program[] = "xdg-open";
  char* const arguments[] = {program, address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0)
    return Report(std::move(unopened), std::move(address));
  // The handler may live as long as the browser does; it fails at once when it finds none.
  std::thread([child, address = std::move(address), unopened = std::move(unopened)]() mutable {
    // Waiting also reaps the child, which would otherwise remain a zombie. Death by a signal
    // counts as a failure, since WIFEXITED is then false.
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    Report(std::move(unopened), std::move(address));
  }).detach();
}

}  // namespace

void Links::Open(const std::string& address, Unopened unopened) {
  // A leading dash would be taken by the program as an option.
  if (address.empty() || address.front() == '-') return;
  replacement ? replacement(address) : OpenOnDesktop(address, std::move(unopened));
}

bool Links::OpenWeb(const std::string& address, Unopened unopened) {
  const bool isWeb = Http::IsWebAddress(address);
  if (isWeb) Open(address, std::move(unopened));
  return isWeb;
}

void Links::OpenFile(const std::filesystem::path& file, Unopened unopened) {
  // An absolute path begins with a slash, so a file named -a.png still passes the dash test in
  // Open.
  Open(std::filesystem::absolute(file), std::move(unopened));
}

void Links::SetHandler(Handler handler) { replacement = std::move(handler); }

}  // namespace vellora
