/*
 * Describes the machine, drawing on SDL, uname, system files and the environment. Where a system
 * file gives nothing, the model and the system's name fall back on uname. The counts given to
 * Pretend override the real ones from then on, and the identifier lives in the stored settings.
 */
#include "engine/io/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/stored_settings.h"

namespace vellora {
namespace {

std::optional<int> pretendedProcessors;
std::optional<int> pretendedMemory;

// What follows `key` on the first line that begins with it.
std::string LineValue(const char* file, std::string_view key = {}) {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    // An empty key matches at once, so the first line is returned whole.
    if (line.starts_with(key)) return ReplaceAll(Trim(line.substr(key.size())), "\"", "");
  }
  return {};
}

std::string Environment(const char* name, std::string fallback) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value && *value ? value : std::move(fallback);
}

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

}  // namespace

int Device::ProcessorCount() { return pretendedProcessors.value_or(SDL_GetCPUCount()); }

int Device::MemoryMegabytes() { return pretendedMemory.value_or(SDL_GetSystemRAM()); }

void Device::ReturnFreeMemory() {
#ifdef __GLIBC__
  // With other C libraries this function does nothing.
  malloc_trim(0);
#endif
}

std::string Device::Model() {
  const std::string product = LineValue("/sys/devices/virtual/dmi/id/product_name");
  return product.empty() ? Kernel().machine : product;
}

std::string Device::OperatingSystem() {
  const utsname kernel = Kernel();
  const std::string system = fmt::format("{} {}", kernel.sysname, kernel.release);
  const std::string distribution = LineValue("/etc/os-release", "PRETTY_NAME=");
  return distribution.empty() ? system : fmt::format("{} ({})", distribution, system);
}

std::string Device::PlatformName() { return SDL_GetPlatform(); }

std::string Device::UniqueIdentifier() {
  static const std::string kKey = "device_identifier";
  // Made on first use from four random numbers of eight hex digits each, then read back, so it
  // stays the same for as long as the setting is kept.
  if (!StoredSettings::Has(kKey)) {
    std::random_device random;
    StoredSettings::SetString(kKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
  }
  return StoredSettings::GetString(kKey);
}

bool Device::CanLaunch(std::string_view applicationId) {
  // An id with a slash would name a path instead of a file directly in an applications folder.
  if (applicationId.empty() || applicationId.find('/') != std::string_view::npos) return false;
  // The user's own folder comes before the shared ones. With neither XDG variable set and HOME as
  // /home/me, the id "app" is first looked for at /home/me/.local/share/applications/app.desktop.
  const std::string folders = Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share") + ":" +
                              Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
  return std::ranges::any_of(SplitWords(folders, ":"), [&](std::string_view folder) {
    return Files::Exists(fmt::format("{}/applications/{}.desktop", folder, applicationId));
  });
}

void Device::Pretend(int processorCount, int memoryMegabytes) {
  pretendedProcessors = processorCount;
  pretendedMemory = memoryMegabytes;
}

}  // namespace vellora
