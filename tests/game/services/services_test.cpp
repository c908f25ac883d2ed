/*
 * Prepares saves, settings and faults for a test, drives the player by script, and reads back what
 * the game and the local services stored. Paths are taken from options.game at each call, so after
 * a switch of profile the same helpers work on the new folder, while the services' folder stays.
 */
#include "game/services/services_test.h"

#include <chrono>
#include <thread>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "platform/local/database.h"

namespace vellora::test {

using platform::Json;

// Only builds the text; it ends with a line break, so callers can append further lines directly.
std::string ServicesTest::SignInAs(const std::string& name, const std::string& password) {
  return fmt::format("until @accountName\nwait 0.3\ntype \"{}\"\nkey Return\ntype \"{}\"\nkey Return\nwait 3\n", name,
                     password);
}

// Consent is forced back to false, as the sign-in button is tapped on that screen. The other
// process keeps this one's game state untouched. A failed ASSERT leaves only this helper, not the
// calling test.
void ServicesTest::SignInEarlier(const std::string& name, Json saveChanges) {
  saveChanges["passedGDPR"] = false;
  UseSave("regular", saveChanges.dump());
  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 1\ntap @signIn\n" + SignInAs(name) + "tap @accept\n"), 0);
}

void ServicesTest::BootRegular(const std::string& saveChanges) {
  UseSave("regular", saveChanges);
  Boot();
}

// Gives up quietly after 40 rounds, hence the last wait for the target.
void ServicesTest::FinishRunUpTo(const std::string& target) {
  Play("stumble");
  for (int second = 0; second < 40 && !player->Sees(target); ++second) {
    for (const char* button : {"@skip", "@resume", "Later"}) {
      if (player->Sees(button)) player->Tap(button);
    }
    player->WaitFor([&] { return player->Sees(target); }, 1);
  }
  player->WaitUntilVisible(target, 1);
}

void ServicesTest::UseSettings(const Json& settings) const {
  Files::Write(options.game.dataDir / "settings.json", settings.dump());
}

void ServicesTest::SetFault(platform::Service service, platform::Fault fault) {
  platform::Services::Get().Answers().SetFault(service, fault);
}

Json ServicesTest::StoredSave() const { return platform::ReadJsonObject(options.game.dataDir / "data.json"); }

Json ServicesTest::CloudSave() const {
  platform::Database database(options.game.servicesDir / "services.db");
  return platform::ParseJsonObject(database.Value("SELECT content FROM objects ORDER BY name").value_or(""));
}

// Entries without the parameter are skipped; a value that is no JSON string throws when converted.
std::vector<std::string> ServicesTest::Events(const std::string& event, const std::string& parameter) const {
  std::vector<std::string> values;
  const std::string lines = Files::Read(options.game.dataDir / "analytics.jsonl");
  for (const std::string_view line : SplitWords(lines, "\n")) {
    const Json entry = Json::parse(line);
    if (entry["name"] == event && entry["params"].contains(parameter)) values.push_back(entry["params"][parameter]);
  }
  return values;
}

bool ServicesTest::WaitForNetwork(const std::function<bool()>& condition) {
  return player->WaitFor([&] {
    // A real request needs wall-clock time, which frames alone may not give it.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return condition();
  });
}

// Too large is cut to the cap, as 1e308 stars to 999,999,999, and a negative distance or head
// start becomes 0, but -1 coins become 2000.
void ExpectAbsurdCopyFitted(const SaveGame::DataSaveDetailNew& save) {
  EXPECT_EQ(save.ActionPlay, 999999u) << "the newer copy is taken";
  EXPECT_EQ(save._star, 999'999'999);
  EXPECT_EQ(save.currentCoin, 2000);
  EXPECT_EQ(save.bestDistance, 0);
  EXPECT_EQ(save.highScore, 1e15);
  EXPECT_EQ(save._numHeadStart, 0);
  EXPECT_LT(save.currentCharacterChossing, std::ssize(save.listCharacterShop));
}

}  // namespace vellora::test
