// Everything that reads bytes from outside the program, as the fuzzer and the tests of its findings call it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::fuzz {

struct Reader {
  std::string_view name;
  // Returns whether the bytes were accepted. Any exception is a defect.
  bool (*read)(std::string_view bytes);
  // Sound inputs, to start from.
  std::vector<std::string> (*samples)();
};

// The first call sets up as much of the game as the readers need, for as long as the process lives.
std::span<const Reader> Readers();

}  // namespace vellora::fuzz
