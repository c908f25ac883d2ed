// libFuzzer's way into a reader: fuzz READER CORPUS_FOLDER [libFuzzer's options], or fuzz READER FILE to replay one
// input
#include <algorithm>
#include <cstring>
#include <random>

#include <fmt/format.h>

#include "engine/io/files.h"
#include "fuzz/readers.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace vellora;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kEdgeNumbers[] = {"-1", "0",   "1",          "2",           "3",    "9",     "15",
                                             "37", "100", "2147483647", "-2147483648", "9999", "1e308", "null"};

const fuzz::Reader* reader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const auto readers = fuzz::Readers();
  const auto named = *argc < 3 ? readers.end() : std::ranges::find(readers, (*argv)[1], &fuzz::Reader::name);
  if (named == readers.end()) {
    fmt::print(stderr, "fuzz READER CORPUS_FOLDER [libFuzzer's options]\nfuzz READER FILE\nThe readers are:\n");
    for (const fuzz::Reader& known : readers) fmt::print(stderr, "  {}\n", known.name);
    std::exit(EXIT_FAILURE);
  }
  reader = &*named;
  // A corpus folder, new or not, starts from the samples; a file is replayed as it is.
  if (!std::filesystem::is_regular_file((*argv)[2])) {
    for (int number = 0; const std::string& sample : reader->samples())
      Files::Write(fmt::format("{}/sample-{}", (*argv)[2], ++number), sample);
  }

  (*argv)[1] = (*argv)[0];
  ++*argv;
  --*argc;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  reader->read({reinterpret_cast<const char*>(data), size});
  return 0;
}

// Changing bytes nearly always breaks a JSON text, so half of its changes swap a whole number for an awkward one.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand chance(seed);
  std::string text(reinterpret_cast<const char*>(data), size);
  const bool swaps = text.starts_with('{') && chance() % 2;
  const std::size_t digit = swaps ? text.find_first_of(kDigits, chance() % size) : text.npos;
  if (digit == text.npos) return LLVMFuzzerMutate(data, size, maxSize);

  const std::size_t begin = text.find_last_not_of("-.0123456789", digit) + 1;
  const std::size_t end = text.find_first_not_of(".0123456789", digit);
  text.replace(begin, end - begin, kEdgeNumbers[chance() % std::size(kEdgeNumbers)]);
  size = std::min(text.size(), maxSize);
  std::memcpy(data, text.data(), size);
  return size;
}
