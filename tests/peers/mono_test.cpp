// Mono's binary formatter reads the friends list and the binary save that the game writes, value for value, and the
// game reads them back as Mono writes them: with member types always or only where needed, and every date in UTC.
// ./check installs Mono; without it these fail.
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "engine/io/files.h"
#include "game/foundation/save/legacy_record.h"
#include "game/services/friends/local_friend_list.h"
#include "peers/binary_records.h"
#include "support/engine_test.h"

namespace vellora::test {
namespace {

class MonoPeer : public EngineTest {
 protected:
  MonoPeer() {
    // Both programs turn dates between UTC and local time, in a zone two hours ahead.
    setenv("TZ", "Europe/Athens", 1);
    tzset();
  }

  void SetUp() override {
    const std::filesystem::path sources = SourceFolder() / "tests/peers/mono";
    Run(fmt::format("mcs -nologo -out:Vellora.exe '{0}/Peer.cs' '{0}/SaveGame.cs' '{0}/FriendList.cs'",
                    sources.string()));
  }

  // Fails the test with what the command said, when it fails.
  void Run(const std::string& command) const {
    const int status = std::system(fmt::format("cd '{}' && ({}) >said 2>&1", scratch.Path().string(), command).c_str());
    ASSERT_EQ(status, 0) << command << " failed; ./check installs Debian's mono-mcs and mono-runtime\n"
                         << Files::Read(scratch / "said");
  }

  // Expects Mono to read every value of `bytes` as the game does, and gives what Mono writes back in each style.
  std::vector<std::string> CrossCheck(const std::string& bytes) const {
    Files::Write(scratch / "game.bin", bytes);
    Run("mono Vellora.exe dump game.bin game.txt");
    EXPECT_EQ(Files::Read(scratch / "game.txt"), Dump(bytes));
    std::vector<std::string> rewritten;
    for (const std::string style : {"always", "whenneeded"}) {
      Run(fmt::format("mono Vellora.exe rewrite game.bin {0}.bin {0}", style));
      rewritten.push_back(Files::Read(scratch / (style + ".bin")));
    }
    return rewritten;
  }

  TemporaryFolder scratch;
};

TEST_F(MonoPeer, ReadsTheFriendsListAsTheGameWritesItAndWritesItForTheGameToRead) {
  auto& friends = Object::Create("friends").Add<LocalFriendList>();
  friends._saveDetail = Filled<LocalFriendList::SaveDetail>();
  friends._saveDetail._version = 1;
  friends.Save();
  const std::string written = Files::Read(friends.SavePath);

  for (const std::string& rewritten : CrossCheck(written)) {
    Files::Write(friends.SavePath, rewritten);
    friends.Load();
    friends.Save();
    EXPECT_EQ(Dump(Files::Read(friends.SavePath)), Dump(written));
  }
}

TEST_F(MonoPeer, ReadsTheBinarySaveAsTheGameWritesItAndWritesItForTheGameToRead) {
  const std::string written = save::ToBinary(Filled<save::DataSaveDetail>());
  for (const std::string& rewritten : CrossCheck(written)) {
    EXPECT_EQ(Dump(save::ToBinary(save::FromBinary(rewritten))), Dump(written));
  }
}

}  // namespace
}  // namespace vellora::test
