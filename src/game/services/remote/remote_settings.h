// Reads a remote setting. Every key that the game reads has one line in the table of remote_settings.cpp: its type,
// the range of values that the game can use, and its default. A key without a value, with one of another type, or
// with one outside its range gives the default; a number may come as text. The same holds for the local file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/services/remote/remote_config_constant.h"

namespace vellora {

class RemoteSettings {
 public:
  enum class Type { Int, Float, Bool, Text };

  // One line of the table. A setting whose default is a tuning value, a stored text or the platform's has no default
  // here: its reader passes the one in force.
  struct Setting {
    std::string_view key;
    Type type;
    double least = 0;  // for numbers, both ends included
    double most = 0;
    double number = 0;           // the default of a number, or of a flag (0 or 1)
    std::string_view text = {};  // the default of a text
    bool readerDefault = false;
  };

  static std::span<const Setting> Table();
  // Throws std::out_of_range for a key that the table lacks.
  static const Setting& Find(std::string_view key);

  // With the table's default. Throws std::logic_error for a setting whose reader passes its own.
  static int GetInt(std::string_view key);
  static float GetFloat(std::string_view key);
  static bool GetBool(std::string_view key);
  static std::string GetString(std::string_view key);

  // With the reader's default, which stands for a value outside the table's range as well.
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback);
  static bool GetBool(std::string_view key, bool fallback);
  static std::string GetString(std::string_view key, std::string_view fallback);
};

}  // namespace vellora
