#include "game/services/remote/remote_settings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/text.h"
#include "platform/remote_store.h"
#include "platform/services.h"

namespace vellora {
namespace {

template <class T>
std::optional<T> Read(std::string_view key) {
  platform::Services* services = platform::Services::Find();
  if (!services) return std::nullopt;
  const platform::RemoteStore::Value value = services->Remote().Find(key);
  const T* held = std::get_if<T>(&value);
  return held ? std::optional(*held) : std::nullopt;
}

// A remote-config service delivers every value as text, and its client turns "4" into 4 where a number is wanted.
std::optional<double> ReadNumber(std::string_view key) {
  if (const std::optional<double> number = Read<double>(key)) return number;
  const std::optional<std::string> text = Read<std::string>(key);
  if (!text) return std::nullopt;
  const std::string_view digits = Trim(*text);
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? std::optional(number)
                                                                                         : std::nullopt;
}

template <class T>
bool Fits(double number) {
  return std::abs(number) <= static_cast<double>(std::numeric_limits<T>::max());
}

}  // namespace

int RemoteSettings::GetInt(std::string_view key, int fallback) {
  const double number = ReadNumber(key).value_or(fallback);
  return Fits<int>(number) && number == std::trunc(number) ? static_cast<int>(number) : fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) {
  const double number = ReadNumber(key).value_or(fallback);
  return Fits<float>(number) ? static_cast<float>(number) : fallback;
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) { return Read<bool>(key).value_or(fallback); }

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
  return Read<std::string>(key).value_or(std::string(fallback));
}

}  // namespace vellora
