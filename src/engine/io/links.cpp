#include "engine/io/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/http.h"

namespace vellora {
namespace {

Links::Handler replacement;

// The address is one argument and meets no shell.
void OpenOnDesktop(std::string address) {
  char program[] = "xdg-open";
  char* const arguments[] = {program, address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
    Log::Warning("No program opens links on this desktop");
    return;
  }
  // The handler may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Links::Open(const std::string& address) {
  if (address.empty() || address.front() == '-') return;
  replacement ? replacement(address) : OpenOnDesktop(address);
}

bool Links::OpenWeb(const std::string& address) {
  const bool isWeb = Http::IsWebAddress(address);
  if (isWeb) Open(address);
  return isWeb;
}

void Links::OpenFile(const std::filesystem::path& file) { Open(std::filesystem::absolute(file)); }

void Links::SetHandler(Handler handler) { replacement = std::move(handler); }

}  // namespace vellora
