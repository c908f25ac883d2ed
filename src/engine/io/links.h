// Hands addresses and files to the desktop's own handlers.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vellora {

class Links {
 public:
  using Handler = std::function<void(const std::string& address)>;

  // For addresses that the game itself builds (a mail link, a store page). An empty one is ignored.
  static void Open(const std::string& address);
  // For addresses that came from outside: only http and https open. Returns whether it did.
  static bool OpenWeb(const std::string& address);
  // Shows a local file; this is also how a desktop shares a picture.
  static void OpenFile(const std::filesystem::path& file);

  // Replaces the desktop's handler, for runs without one. An empty handler restores it.
  static void SetHandler(Handler handler);
};

}  // namespace vellora
