// Reads a remote setting. A key without a value, or with one of another type, gives the fallback; a number may come
// as text.
#pragma once

#include <string>
#include <string_view>

#include "game/services/remote/remote_config_constant.h"

namespace vellora {

class RemoteSettings {
 public:
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback);
  static bool GetBool(std::string_view key, bool fallback);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
};

}  // namespace vellora
