/*
 * Checks the reader and writer of the binary record format, both by round trips through small
 * structs and against byte streams written out by hand. Encode and Decode map the structs below by
 * their member lists and class names, while Read and Write work on untyped values. The later tests
 * feed in unusual, damaged and oversized streams, where a DataError is the one acceptable failure.
 */
#include <cstdlib>
#include <ctime>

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

// Brings together the member kinds that the round trip covers: a wide integer, a date, a list of
// classes, a fixed array, an optional class and a float.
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

// A specialisation has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed for these three and opened again after them. They must also come before the
// first Encode or Decode that uses the names.
template <>
constexpr std::string_view nrbf::kClassName<Mood> = "Mood";
template <>
constexpr std::string_view nrbf::kClassName<Guest> = "Guest";
template <>
constexpr std::string_view nrbf::kClassName<Party> = "Party";

namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes. As a plain literal the text would end at the first one, which
// here is the very first byte.
const std::string kHeader = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;

// Frames bare records with the header and the closing byte, and accepts whatever class name the
// stream contains.
nrbf::Value ReadAny(const std::string& records) {
  return nrbf::Read(kHeader + records + '\x0b', [](std::string_view) { return true; });
}

std::string SampleParty() {
  // The values sit at edges: ~0ull needs all 64 bits, "Zoë" has more bytes than letters, and a
  // name of 200 bytes is too long for a length kept in the seven bits of one byte. The host is
  // left empty.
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
  // The length is written as a single byte, which is right only while the library name is shorter
  // than 128 bytes.
  const std::string library = "\x0c\2\0\0\0"s + static_cast<char>(nrbf::kLibrary.size()) + std::string(nrbf::kLibrary);
  const std::string guest = "\5\1\0\0\0\5Guest\2\0\0\0\4name\4mood\1\4\4Mood\2\0\0\0\2\0\0\0"s;
  const std::string name = "\6\3\0\0\0\2Al"s;
  const std::string mood = "\5\xfc\xff\xff\xff\4Mood\1\0\0\0\7value__\0\x08\2\0\0\0\1\0\0\0"s;
  // The class comes first with references to its members; the name and the mood follow as records
  // of their own, in member order.
  EXPECT_EQ(nrbf::Encode(Guest{"Al", Mood::Cross}), kHeader + library + guest + name + mood + '\x0b');
}

// The first item refers to a text that appears only after the array, so references can be settled
// only once the rest is read. One run of nulls fills places 1 to 3, which puts 42 at place 4.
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

// Other writers may leave out member types that the reader knows from its own classes: primitive members then follow
// as bare bytes.
TEST(Nrbf, ReadsClassesWrittenWithoutMemberTypes) {
  const std::string library = "\x0c\2\0\0\0\3Lib"s;
  const std::string list =
      "\2\1\0\0\0\x2aSystem.Collections.Generic.List`1[[Guest]]\3\0\0\0\6_items\5_size\x08_version"
      "\x09\2\0\0\0\1\0\0\0\0\0\0\0"s;
  const std::string items = "\7\2\0\0\0\0\1\0\0\0\1\0\0\0\4\5Guest\2\0\0\0\x09\3\0\0\0"s;
  const std::string guest = "\3\3\0\0\0\5Guest\2\0\0\0\4name\4mood\2\0\0\0\6\4\0\0\0\2Al"s;
  const std::string mood = "\3\5\0\0\0\4Mood\1\0\0\0\7value__\2\0\0\0\1\0\0\0"s;
  const std::string stream = kHeader + library + list + items + guest + mood + '\x0b';
  // Guest and Mood supply the missing types: from them the reader knows that the name is a record
  // and the mood's value a bare number.
  const auto guests = nrbf::Decode<std::vector<Guest>>(stream);
  ASSERT_EQ(guests.size(), 1u);
  EXPECT_EQ(guests[0].name, "Al");
  EXPECT_EQ(guests[0].mood, Mood::Cross);
  // The same bytes without those classes cannot be divided into members, so they are refused and
  // not guessed at.
  EXPECT_THROW(nrbf::Read(stream, [](std::string_view) { return true; }), DataError) << "member types not known";
}

TEST(Nrbf, ReadsCharactersAndDatesOfEveryKind) {
  // Three characters of one, two and three bytes: the count in the stream is of characters, so the
  // reader must find their ends itself.
  const auto characters = ReadAny("\x0f\1\0\0\0\3\0\0\0\3a\xc3\xa9\xe2\x82\xac"s).As<nrbf::Array>().items;
  ASSERT_EQ(characters.size(), 3u);
  EXPECT_EQ(characters[0].As<std::string>() + characters[1].As<std::string>() + characters[2].As<std::string>(), "aé€");
  // A byte that can never begin a character, a character cut short, one with a wrong second byte,
  // and a second byte with no first.
  for (const std::string& bad : {"\xff"s, "\xc3"s, "\xc3\x41"s, "\x80"s}) {
    EXPECT_THROW(ReadAny("\x0f\1\0\0\0\1\0\0\0\3"s + bad), DataError);
  }

  // In POSIX notation -2 means two hours ahead of UTC.
  setenv("TZ", "EET-2", 1);
  tzset();
  std::string dates = "\x0f\1\0\0\0\3\0\0\0\x0d"s;
  const auto ticks = static_cast<std::uint64_t>(DateTime(2027, 1, 6, 10).Ticks());
  // The top two bits of a date hold its kind, here 0, 1 and 2 for unspecified, UTC and local, and
  // the ticks lie below them.
  for (const std::uint64_t kind : {0ull, 1ull << 62, 2ull << 62}) {
    const std::uint64_t bits = ticks | kind;
    dates.append(reinterpret_cast<const char*>(&bits), sizeof bits);
  }
  const auto read = ReadAny(dates).As<nrbf::Array>().items;
  const DateTime unspecified = read[0].As<DateTime>(), utc = read[1].As<DateTime>(), local = read[2].As<DateTime>();
  EXPECT_EQ(unspecified, DateTime(2027, 1, 6, 10));
  EXPECT_FALSE(unspecified.CarriesOffset());
  // The UTC date is converted on reading, so 10:00 becomes 12:00. The other two keep their clock
  // time and differ only in whether they carry an offset.
  EXPECT_EQ(utc, DateTime(2027, 1, 6, 12)) << "UTC is two hours behind this zone";
  EXPECT_TRUE(utc.CarriesOffset());
  EXPECT_EQ(local, DateTime(2027, 1, 6, 10));
  EXPECT_TRUE(local.CarriesOffset());
}

TEST(Nrbf, ReadsArraysOfEveryShapeAndWritesThemBack) {
  struct Case {
    const char* shape;
    std::string records;
    std::vector<std::int32_t> lengths, lowerBounds;
  };
  // The numbers 1 to 6 as four-byte integers, lowest byte first. The cases share them, so the last
  // item is 6 whatever the shape.
  const std::string six = "\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0\5\0\0\0\6\0\0\0"s;
  // Items are kept as one flat list, so 2 by 3 gives six. Lengths and lower bounds stay empty for
  // the plain shapes and are filled for rectangular arrays and those with an offset, where a bound
  // may be negative.
  const Case cases[] = {
      {"single", "\7\1\0\0\0\0\1\0\0\0\6\0\0\0\0\x08"s + six, {}, {}},
      {"jagged", "\7\1\0\0\0\1\1\0\0\0\6\0\0\0\0\x08"s + six, {}, {}},
      {"rectangular", "\7\1\0\0\0\2\2\0\0\0\2\0\0\0\3\0\0\0\0\x08"s + six, {2, 3}, {0, 0}},
      {"single offset", "\7\1\0\0\0\3\1\0\0\0\6\0\0\0\5\0\0\0\0\x08"s + six, {6}, {5}},
      {"jagged offset", "\7\1\0\0\0\4\1\0\0\0\6\0\0\0\xff\xff\xff\xff\0\x08"s + six, {6}, {-1}},
      {"rectangular offset", "\7\1\0\0\0\5\2\0\0\0\3\0\0\0\2\0\0\0\1\0\0\0\2\0\0\0\0\x08"s + six, {3, 2}, {1, 2}},
  };
  for (const Case& test : cases) {
    const auto array = ReadAny(test.records).As<nrbf::Array>();
    ASSERT_EQ(array.items.size(), 6u) << test.shape;
    EXPECT_EQ(array.items[5].As<std::int64_t>(), 6) << test.shape;
    EXPECT_EQ(array.lengths, test.lengths) << test.shape;
    EXPECT_EQ(array.lowerBounds, test.lowerBounds) << test.shape;
    // Writes the array and reads it once more, which shows that the shape survives and not just
    // the items.
    const auto again = nrbf::Read(nrbf::Write({array}), [](std::string_view) { return true; }).As<nrbf::Array>();
    EXPECT_EQ(again.lengths, test.lengths) << test.shape;
    EXPECT_EQ(again.lowerBounds, test.lowerBounds) << test.shape;
    EXPECT_EQ(again.items.size(), 6u) << test.shape;
  }
  // Both lengths are 2^31 - 1. Their product does not fit in 32 bits, so a careless multiplication
  // could make it look small.
  EXPECT_THROW(ReadAny("\7\1\0\0\0\2\2\0\0\0\xff\xff\xff\x7f\xff\xff\xff\x7f\0\x08"s), DataError) << "too many items";
  EXPECT_THROW(ReadAny("\7\1\0\0\0\6\1\0\0\0\1\0\0\0\0\x08\1\0\0\0"s), DataError) << "an unknown shape";
  EXPECT_THROW(ReadAny("\7\1\0\0\0\2\0\0\0\0\0\x08"s), DataError) << "no dimensions";
}

TEST(Nrbf, RefusesHostileStreams) {
  EXPECT_THROW(nrbf::Decode<Guest>(SampleParty()), DataError) << "a class that does not belong";
  EXPECT_THROW(ReadAny("\x10\1\0\0\0\1\0\0\0\x09\1\0\0\0"s), DataError) << "an array that holds itself";
  // A few bytes claim a huge number of items. The claim must be refused before room is made for
  // it.
  EXPECT_THROW(ReadAny("\x10\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f"s), DataError) << "two billion nulls";
  EXPECT_THROW(ReadAny("\6\1\0\0\0\xff\xff\xff\xff\x07"s), DataError) << "a text longer than the stream";
}

TEST(Nrbf, DamageAnywhereIsAnErrorAtWorst) {
  const std::string bytes = SampleParty();
  // Each shortened stream must fail, down to the empty one and up to the one that lacks just its
  // last byte.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    EXPECT_THROW(nrbf::Decode<Party>(bytes.substr(0, at)), DataError) << "cut at " << at;
    std::string damaged = bytes;
    // The mask is not zero, so the byte always changes.
    damaged[at] ^= '\xa5';
    // A changed byte may still give a valid record, for instance another letter in a name, so
    // success is accepted. Any exception other than DataError leaves the loop and fails the test.
    try {
      nrbf::Decode<Party>(damaged);
    } catch (const DataError&) {
    }
  }
}

}  // namespace
}  // namespace vellora
