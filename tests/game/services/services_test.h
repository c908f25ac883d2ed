// The real game, with what the tests of its online side keep needing.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/foundation/save/save_game.h"
#include "platform/json_file.h"
#include "platform/local/courier.h"
#include "platform/services.h"
#include "support/game_test.h"

namespace vellora::test {

// The patch of a newer cloud copy whose numbers no play can make, and what the save holds once that copy is taken: it
// is fitted as a save file is, and the menu shows the stars' cap.
inline constexpr const char* kAbsurdCopy =
    R"({"ActionPlay": 999999, "_star": 1e308, "currentCoin": -1, "bestDistance": -1, "highScore": 1e308,
        "_numHeadStart": -7, "currentCharacterChossing": 999, "_stateRewardLogin": 2})";
void ExpectAbsurdCopyFitted(const SaveGame::DataSaveDetailNew& save);

class ServicesTest : public GameTest {
 protected:
  // Script lines that fill in the open sign-in form and wait for the chain to end.
  static std::string SignInAs(const std::string& name, const std::string& password = "secret");

  // From here on, another persistent folder on the same services.
  void SwitchProfile(const std::string& name) { options.game.dataDir = data / name; }
  // An earlier start of the present profile, in which a regular player signs in from the consent screen.
  void SignInEarlier(const std::string& name, platform::Json saveChanges = platform::Json::object());
  void BootRegular(const std::string& saveChanges = "{}");
  // Ends the run, and declines or dismisses whatever comes before the target.
  void FinishRunUpTo(const std::string& target);
  void UseSettings(const platform::Json& settings) const;
  static void SetFault(platform::Service service, platform::Fault fault);

  platform::Json StoredSave() const;
  // The first account's.
  platform::Json CloudSave() const;
  // The values that one parameter of one event has had, in order.
  std::vector<std::string> Events(const std::string& event, const std::string& parameter) const;
  // Runs frames until a real request has had its effect.
  bool WaitForNetwork(const std::function<bool()>& condition);
};

}  // namespace vellora::test
