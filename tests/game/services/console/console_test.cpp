/*
 * Checks the developer console, from the whole screen down to single parts. Two tests boot the
 * game, open the console with F1 and tap fixed screen positions; others build one part on a bare
 * stage. Bug reports are posted to a Receiver on this machine, whose recorded requests are
 * compared afterwards, so a network wait has to end before they are read.
 */
#include "engine/core/templates.h"
#include "engine/ui/text.h"
#include "game/services/console/bug_report_api.h"
#include "game/services/console/debug_options.h"
#include "game/services/console/hierarchy_tab_controller.h"
#include "game/services/console/samples.h"
#include "game/services/services_test.h"
#include "support/receiver.h"

namespace vellora::test {
namespace {

using testing::HasSubstr;
using Modes = PostModeSetting::PostModes;
using Console = ServicesTest;

TEST_F(Console, OptionsChangeTheSave) {
  BootRegular();
  Play("key F1\nwait 0.2");
  player->TapAt({120, 665});  // The first option.
  Play("until \"FPS: 60\" 3\nkey F1");
  EXPECT_EQ(SaveGame::Data()._countPlay, 10);

  // The balance is taken after the first option has run and before the loop, so the 10000 checked
  // below is the net gain of running all the actions once.
  const double coins = SaveGame::Data().currentCoin;
  for (const DebugOptions::Option& option : DebugOptions::Options()) {
    // An option's control is a variant. Those holding an Action, a member pointer, are called on
    // the current DebugOptions; the other kinds are skipped.
    if (const auto* action = std::get_if<DebugOptions::Action>(&option.control)) (DebugOptions::Current().**action)();
  }
  Play("until \"LOVE VELLORA?\" 2");
  EXPECT_EQ(SaveGame::Data().currentCoin, coins + 10000);
  EXPECT_EQ(SaveGame::_this->CountCharacterUnlock(), std::ssize(SaveGame::Data().listCharacterShop));
}

TEST_F(Console, TheReportFormSendsWhatThePlayerWroteAndNoSecret) {
  Receiver chat;
  UseSettings({{"bugReportApiUrl", chat.Address("/api")},
               {"bugReportWebhookUrl", chat.Address("/hook")},
               {"bugReportToken", "TOKEN"},
               {"bugReportChannel", "bugs"}});
  BootRegular();
  Play("key F1\nwait 0.2");
  player->TapAt({345, 690});  // The report's tab.
  Play("wait 0.2");
  player->TapAt({450, 590});  // The description.
  Play("wait 0.2\ntype \"It fell\"\nwait 0.2");
  player->TapAt({72, 320});  // Send.
  // Three posts make up the report: the description, the system information, then the log file.
  // The checks below rely on that order.
  ASSERT_TRUE(WaitForNetwork([&] { return chat.Requests().size() == 3; }));

  // Nothing is drawn here, so the description goes without a picture.
  std::vector<Received> posts = chat.Requests();
  EXPECT_EQ(posts[0].path, "/hook");
  EXPECT_EQ(posts[0].body, R"({"text":"It fell"})");
  EXPECT_THAT(posts[1].body, HasSubstr("Operating System"));
  EXPECT_EQ(posts[2].path, "/api/files.upload");
  EXPECT_EQ(posts[2].parts["channels"].content, "bugs");
  EXPECT_EQ(posts[2].parts["file"].fileName, "LogFile.txt");
  for (const Received& post : posts) {
    for (auto& [name, part] : post.parts) {
      // The token may travel in the form field made for it and nowhere else. Posts to the hook are
      // also searched as a whole body, since theirs is JSON rather than form parts.
      if (name != "token") EXPECT_THAT(part.content, testing::Not(HasSubstr("TOKEN"))) << name;
    }
    if (post.path == "/hook") EXPECT_THAT(post.body, testing::Not(HasSubstr("TOKEN")));
  }
}

TEST_F(Console, TheHierarchyFiltersByPathInEitherCase) {
  Stage();
  Object::Create("Lamp", &Object::Create("Road")).Add<Component>();
  Object::Create("Lamp");
  HierarchyControl list;
  // The text crosses the slash and differs in case, so it matches Road/Lamp but not the second
  // Lamp, which has no parent in its path.
  list.SetFilter("oad/LAMP");
  ASSERT_EQ(list.Entries().size(), 1u);
  EXPECT_EQ(HierarchyTabController::Describe(list.Entries()[0]), "Road/Lamp\n-- Attached Components --\nComponent");
  list.SetFilter("");
  EXPECT_EQ(list.Entries().size(), 3u);
}

TEST_F(Console, TheSheetSampleLabelsItsCellsInOrderAndThenByName) {
  Stage();
  Object& root = Templates::Spawn(Markup::Parse("<Canvas/>", "stage"));
  root.Add<DataSheetTest>().sheet = {{"a", "b", "c"}, {"d", "e", "f"}};
  player->Frame();
  std::string labels;
  for (const ui::Text* label : root.GetAllInChildren<ui::Text>()) labels += label->GetText();
  // The six cells are labelled twice: row by row as abcdef, then by name, where each row comes out
  // reversed as cba and fed.
  EXPECT_EQ(labels, "abcdefcbafed");
}

struct BugReports : ServicesTest {
  BugReports() {
    UseSettings({{"bugReportApiUrl", chat.Address("/api")},
                 {"bugReportWebhookUrl", chat.Address("/hook")},
                 {"bugReportToken", "TOKEN"},
                 {"bugReportChannel", "bugs"}});
    Stage();
    report.UserDescription = "It fell";
    report.ScreenshotData = "PNG";
    report.ChannelToPost = "bugs";
    report.SystemInformation = {{"Game", {{"Scene", "Loading"}}}};
    report.ConsoleLog = {{"Error", "Ouch", "", 2}};
  }

  // Returns the error.
  std::string Send(Modes mode) {
    BugReportApi sender(report);
    sender.Submit(mode);
    // A sender takes one submission; a second call throws even while the first is still under way.
    EXPECT_THROW(sender.Submit(mode), std::logic_error);
    // The sender is a local, so the wait also keeps it alive until its requests are done.
    EXPECT_TRUE(WaitForNetwork([&] { return sender.IsComplete; }));
    // Success and an empty error must agree, which lets callers read an empty return value as
    // success.
    EXPECT_EQ(sender.WasSuccessful, sender.ErrorMessage.empty());
    return sender.ErrorMessage;
  }

  Receiver chat;
  BugReport report;
};

TEST_F(BugReports, GoAsThreePartsOrAsOneTextFileAndAPicture) {
  EXPECT_EQ(Send(Modes::Plane), "");
  EXPECT_EQ(Send(Modes::TextFile), "");
  std::vector<Received> posts = chat.Requests();
  // The plain mode makes three posts, 0 to 2, and the text file mode two, 3 and 4.
  ASSERT_EQ(posts.size(), 5u);

  EXPECT_EQ(posts[0].path, "/api/files.upload");
  EXPECT_EQ(posts[0].parts["token"].content, "TOKEN");
  EXPECT_EQ(posts[0].parts["file"].content, "PNG");
  EXPECT_EQ(posts[0].parts["initial_comment"].content, "It fell");
  EXPECT_EQ(posts[1].path, "/hook");
  EXPECT_THAT(posts[1].body, HasSubstr(R"({"color":"#000000","title":"Game","text":"[Scene, Loading]\n"})"));
  EXPECT_EQ(posts[2].parts["file"].fileName, "LogFile.txt");
  EXPECT_THAT(posts[3].parts["file"].content,
              HasSubstr("■Game\n- Scene : Loading\n\n--------------Console-------------------\n[Error] Ouch"));
  EXPECT_NE(posts[0].parts["title"].content, posts[4].parts["title"].content) << "each report has an id of its own";
}

TEST_F(BugReports, StopAtTheFirstRefusal) {
  // The status is 200, so the refusal can be seen only in the body's ok field.
  chat.Answer("/api/files.upload", 200, R"({"ok": false, "error": "invalid_auth"})");
  EXPECT_EQ(Send(Modes::Plane), "invalid_auth");
  chat.Answer("/api/files.upload", 500);
  EXPECT_EQ(Send(Modes::Plane), "Completion State Unknown");
  // One request for each Send: after the refused upload nothing goes to the hook.
  EXPECT_EQ(chat.Requests().size(), 2u);
}

}  // namespace
}  // namespace vellora::test
