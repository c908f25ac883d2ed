/*
 * Tests the log file that the game writes and the upload of files left from earlier runs. QLog
 * calls made after QuillonLogOutput::Init end up in one file under Log, which is read back after
 * the quit. The upload test puts files there before Init, which starts sending them, and compares
 * what a local Receiver got with what is left on disk.
 */
#include <thread>

#include "engine/io/files.h"
#include "game/services/log/qlog.h"
#include "game/services/log/quillon_log_output.h"
#include "game/services/services_test.h"
#include "support/receiver.h"
#include "support/warnings.h"

namespace vellora::test {
namespace {

using namespace Quillon::Log;
using DeveloperLog = ServicesTest;

TEST_F(DeveloperLog, KeepsEveryLineOfEveryThreadUpToTheQuit) {
  Stage();
  QuillonLogOutput::Init("ann", false, false);
  // The second Init does not take over: the file checked below bears ann's name.
  QuillonLogOutput::Init("bob", true, true);
  // Joined at once, so the worker's line comes before the numbered ones.
  std::jthread([] { QLog::LogErrorFormat("{0}: {1}", "worker", "broken"); }).join();
  for (int line = 1; line <= 500; ++line) QLog::LogFormat("line {0}", line);
  player->Quit();

  const std::filesystem::path file = *std::filesystem::directory_iterator(data / "Log");
  EXPECT_THAT(file.filename().string(), testing::MatchesRegex("Vellora_.*_ann_2027-01-06-10-00-00.txt"));
  const std::string text = Files::Read(file);
  EXPECT_THAT(text, testing::StartsWith("┌"));
  EXPECT_THAT(text, testing::HasSubstr("┐\n\n2027-01-06 10:00:00\tworker: broken\n"));
  // The first and last find agree, so the error was written once.
  EXPECT_EQ(text.find("broken"), text.rfind("broken"));
  EXPECT_THAT(text, testing::HasSubstr("\tline 500\n"));
}

TEST_F(DeveloperLog, UploadsEarlierFilesInTurnAndDeletesOnlyTheConfirmed) {
  Receiver store;
  store.Answer("/quillon-test-log/Vellora/Linux/a.txt", 503);
  UseSettings({{"logUploadEndpoint", store.Address()}, {"logUploadKeyId", "ID"}, {"logUploadKeySecret", "SECRET"}});
  Files::Write(data / "Log/a.txt", "first");
  Files::Write(data / "Log/b.txt", "second");
  // Writing a file inside it makes c.txt a folder, which cannot be read as a log.
  Files::Write(data / "Log/c.txt/unreadable", "");
  Stage();
  const Warnings warnings;
  QuillonLogOutput::Init("../escape", true, true);
  ASSERT_TRUE(WaitForNetwork([] { return !QuillonLogUpload::IsUploading; }));
  EXPECT_THAT(warnings.Texts(), testing::Contains(testing::StartsWith("c.txt was not uploaded")));

  std::vector<Received> puts = store.Requests();
  // The 503 for a.txt does not stop b.txt, and c.txt is never sent.
  ASSERT_EQ(puts.size(), 2u);
  EXPECT_EQ(puts[1].method + " " + puts[1].path + " " + puts[1].body,
            "PUT /quillon-test-log/Vellora/Linux/b.txt second");
  EXPECT_EQ(puts[1].headers["x-meta-userid"], "unknownuser");
  EXPECT_EQ(puts[1].headers["content-type"], "text/html");
  EXPECT_THAT(puts[1].headers["authorization"], testing::MatchesRegex("HMAC-SHA256 ID:[0-9a-f]{64}"));
  // Refused, so it is kept; b.txt was confirmed and is gone.
  EXPECT_TRUE(Files::Exists(data / "Log/a.txt"));
  EXPECT_FALSE(Files::Exists(data / "Log/b.txt"));
}

}  // namespace
}  // namespace vellora::test
