/*
 * Replaces PATH with a folder of its own, holding either a fake xdg-open that leaves a mark and
 * exits as told, or no program at all, until the destructor restores it.
 */
#include "support/desktop_opener.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "engine/io/links.h"

namespace vellora::test {

DesktopOpener::DesktopOpener(std::optional<int> exitStatus) {
  const char* searchPath = std::getenv("PATH");
  _searchPath = searchPath ? searchPath : "";
  if (exitStatus) {
    const auto program = _folder / "xdg-open";
    // The script uses shell built-ins alone, since PATH will offer no other programs.
    std::ofstream(program) << fmt::format("#!/bin/sh\n: >\"{}\"\nexit {}\n", (_folder / "ran").string(), *exitStatus);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  setenv("PATH", _folder.Path().c_str(), 1);
  Links::SetHandler({});
}

DesktopOpener::~DesktopOpener() { setenv("PATH", _searchPath.c_str(), 1); }

bool DesktopOpener::Ran() const { return std::filesystem::exists(_folder / "ran"); }

}  // namespace vellora::test
