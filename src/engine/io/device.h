// Facts about the machine that the game runs on.
#pragma once

#include <string>
#include <string_view>

namespace vellora {

class Device {
 public:
  static int ProcessorCount();
  static int MemoryMegabytes();
  static std::string Model();
  static std::string OperatingSystem();
  static std::string PlatformName();
  // The same on every start, and of no use for telling who or where the machine is.
  static std::string UniqueIdentifier();
  // Whether the desktop has a launcher for this application id.
  static bool CanLaunch(std::string_view applicationId);
  // Hands the free pages within the heap back to the system, such as those that loading has left behind.
  static void ReturnFreeMemory();

  // Fixes the processor count and memory, so that a scripted game is the same on every machine.
  static void Pretend(int processorCount, int memoryMegabytes);
};

}  // namespace vellora
