#include <gtest/gtest.h>

#include "engine/io/nrbf_record.h"

namespace vellora {
namespace {

enum class Mood { Calm, Cross };

struct Guest {
  std::string name;
  Mood mood = Mood::Calm;
  VELLORA_MEMBERS(name, mood)
};

struct Party {
  std::uint64_t id = 0;
  DateTime when;
  std::vector<Guest> guests;
  std::array<bool, 2> flags{};
  std::optional<Guest> host;
  float volume = 0;
  VELLORA_MEMBERS(id, when, guests, flags, host, volume)
};

}  // namespace

template <>
constexpr std::string_view nrbf::kClassName<Mood> = "Mood";
template <>
constexpr std::string_view nrbf::kClassName<Guest> = "Guest";
template <>
constexpr std::string_view nrbf::kClassName<Party> = "Party";

namespace {

using namespace std::string_literals;

const std::string kHeader = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;

nrbf::Value ReadAny(const std::string& records) {
  return nrbf::Read(kHeader + records + '\x0b', [](std::string_view) { return true; });
}

std::string SampleParty() {
  return nrbf::Encode(
      Party{~0ull, DateTime(2027, 1, 6, 10), {{"Zoë", Mood::Cross}, {std::string(200, 'x')}}, {false, true}, {}, 0.5f});
}

TEST(Nrbf, ARecordComesBackWhole) {
  const auto party = nrbf::Decode<Party>(SampleParty());
  EXPECT_EQ(party.id, ~0ull);
  EXPECT_EQ(party.when, DateTime(2027, 1, 6, 10));
  ASSERT_EQ(party.guests.size(), 2u);
  EXPECT_EQ(party.guests[0].name, "Zoë");
  EXPECT_EQ(party.guests[0].mood, Mood::Cross);
  EXPECT_EQ(party.guests[1].name.size(), 200u);
  EXPECT_EQ(party.flags, (std::array{false, true}));
  EXPECT_FALSE(party.host);
  EXPECT_EQ(party.volume, 0.5f);
}

TEST(Nrbf, WritesThePublishedLayout) {
  const std::string library = "\x0c\2\0\0\0"s + static_cast<char>(nrbf::kLibrary.size()) + std::string(nrbf::kLibrary);
  const std::string guest = "\5\1\0\0\0\5Guest\2\0\0\0\4name\4mood\1\4\4Mood\2\0\0\0\2\0\0\0"s;
  const std::string name = "\6\3\0\0\0\2Al"s;
  const std::string mood = "\5\xfc\xff\xff\xff\4Mood\1\0\0\0\7value__\0\x08\2\0\0\0\1\0\0\0"s;
  EXPECT_EQ(nrbf::Encode(Guest{"Al", Mood::Cross}), kHeader + library + guest + name + mood + '\x0b');
}

TEST(Nrbf, ReadsForwardReferencesAndRunsOfNulls) {
  const auto items = ReadAny(
                         "\x10\1\0\0\0\5\0\0\0"
                         "\x09\7\0\0\0"
                         "\x0d\3"
                         "\x08\x08\x2a\0\0\0"
                         "\6\7\0\0\0\2hi"s)
                         .As<nrbf::Array>()
                         .items;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].As<std::string>(), "hi");
  EXPECT_TRUE(items[3].IsNull());
  EXPECT_EQ(items[4].As<std::int64_t>(), 42);
}

TEST(Nrbf, RefusesHostileStreams) {
  EXPECT_THROW(nrbf::Decode<Guest>(SampleParty()), DataError) << "a class that does not belong";
  EXPECT_THROW(ReadAny("\x10\1\0\0\0\1\0\0\0\x09\1\0\0\0"s), DataError) << "an array that holds itself";
  EXPECT_THROW(ReadAny("\x10\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f"s), DataError) << "two billion nulls";
  EXPECT_THROW(ReadAny("\6\1\0\0\0\xff\xff\xff\xff\x07"s), DataError) << "a text longer than the stream";
}

TEST(Nrbf, DamageAnywhereIsAnErrorAtWorst) {
  const std::string bytes = SampleParty();
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    EXPECT_THROW(nrbf::Decode<Party>(bytes.substr(0, at)), DataError) << "cut at " << at;
    std::string damaged = bytes;
    damaged[at] ^= '\xa5';
    try {
      nrbf::Decode<Party>(damaged);
    } catch (const DataError&) {
    }
  }
}

}  // namespace
}  // namespace vellora
