// A stand-in for the desktop's program that opens links, first on the search path while it lives, so that a test
// can see what the game does when a link opens or when nothing can open it.
#pragma once

#include <optional>
#include <string>

#include "support/folders.h"

namespace vellora::test {

class DesktopOpener {
 public:
  // With an exit status the stand-in ends with it; without one there is no such program at all.
  explicit DesktopOpener(std::optional<int> exitStatus);
  ~DesktopOpener();
  DesktopOpener(const DesktopOpener&) = delete;
  DesktopOpener& operator=(const DesktopOpener&) = delete;

  // Whether the stand-in has been started.
  bool Ran() const;

 private:
  TemporaryFolder _folder;
  std::string _searchPath;
};

}  // namespace vellora::test
