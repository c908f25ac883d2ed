// Hands addresses and files to the desktop's own handlers.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace vellora {

class Links {
 public:
  using Handler = std::function<void(const std::string& address)>;
  // Runs on the main thread with the address when the desktop had nothing that could show it, so that the player
  // can be told; it may come a while after the call.
  using Unopened = std::function<void(const std::string& address)>;

  // For addresses that the game itself builds (a mail link, a store page). An empty one is ignored.
  static void Open(const std::string& address, Unopened unopened = {});
  // For addresses that came from outside: only http and https open. Returns whether it tried.
  static bool OpenWeb(const std::string& address, Unopened unopened = {});
  // Shows a local file; this is also how a desktop shares a picture.
  static void OpenFile(const std::filesystem::path& file, Unopened unopened = {});

  // Replaces the desktop's handler, for runs without one. An empty handler restores it.
  static void SetHandler(Handler handler);
};

}  // namespace vellora
