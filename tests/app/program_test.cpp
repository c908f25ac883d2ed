// The programs as scripts outside the project see them.
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "app/folder_lock.h"
#include "engine/io/files.h"
#include "support/folders.h"

namespace vellora {
namespace {

using ::testing::HasSubstr;

// Each test gets a scratch folder of its own and drives the built programs through Run, judging
// them by exit code, output and the files they leave. XDG_DATA_HOME points at that folder, so the
// game's store is scratch/vellora, and a test can plant a save there before a start or look for
// one after it.
class Program : public ::testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::string output, errors;
  };

  // A shell command, run in a scratch folder with no display and with the build folder on the path.
  Outcome Run(const std::string& command) const {
    // The cd comes first, so $PWD and the two result files mean the scratch folder. The command
    // sits in parentheses so that the redirection covers all its parts, and it is passed as an
    // argument, so braces in it need no doubling.
    const int status = std::system(
        fmt::format(
            "cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_DATA_HOME=$PWD XDG_RUNTIME_DIR=$PWD "
            "SDL_AUDIODRIVER=dummy PATH='{}':$PATH; ({}) >output 2>errors",
            scratch.Path().string(), test::BuildFolder().string(), command)
            .c_str());
    // A shell reports a child ended by a signal as 128 plus its number, which is how scripts that
    // echo $? tell a kill from an exit.
    return {WEXITSTATUS(status), Files::Read(scratch / "output"), Files::Read(scratch / "errors")};
  }

  test::TemporaryFolder scratch;
};

TEST_F(Program, WhatKeepsItFromStartingIsSaidInOneLine) {
  // The test process holds this lock to the end of the test, so the "--data-dir taken" case meets
  // a folder that another process has.
  const FolderLock otherGame(scratch / "taken");
  const std::pair<const char*, const char*> cases[] = {
      {"--fast", "unknown option \"--fast\""},
      {"--size", "--size needs a value"},
      {"--size 800", "is no window size"},
      {"--data-dir /dev/null/save", "cannot use the folder /dev/null/save"},
      {"--data-dir taken", "already running"},
      {"--content-dir .", "content is not in"},
      {"", "display"},
  };
  for (const auto& [options, message] : cases) {
    // A program that wrongly starts and stays up is ended by timeout, whose exit code 124 fails
    // the check below instead of hanging the test.
    const Outcome outcome = Run(std::string("timeout 60 vellora ") + options);
    EXPECT_EQ(outcome.exitCode, 1) << options;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
  EXPECT_THAT(Run("vellora --help").output, HasSubstr("--offline"));
  EXPECT_THAT(Run("vellora --version").output, ::testing::StartsWith("Vellora 1."));
}

TEST_F(Program, OpensAResizableWindowAndQuitsNormallyOnSigterm) {
  // The first data.json is deleted before the signal, so the one looked for afterwards can only
  // come from the quit. The closing wait makes the game's exit code the script's own, which Run
  // then returns.
  Files::Write(scratch / "desktop", R"(
      vellora --size 640x360 & game=$!
      window=$(timeout 120 xdotool search --sync --name '^Vellora$')
      xdotool windowsize --sync "$window" 800 400 getwindowgeometry "$window"
      while kill -0 $game && [ ! -f vellora/data.json ]; do sleep 0.2; done
      sleep 1; rm vellora/data.json; kill -TERM $game; wait $game)");
  const Outcome outcome = Run("xvfb-run -a bash desktop");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  EXPECT_THAT(outcome.output, HasSubstr("800x400"));
  EXPECT_TRUE(Files::Exists(scratch / "vellora/data.json"));
}

// The line is on standard error before the box opens, and the box gives way to a click or to either signal at once.
TEST_F(Program, DamagedDesignTablesAreSaidAndShownOnTheDesktopBeforeItStops) {
  std::filesystem::create_directory(scratch / "content");
  test::LinkContentInto(scratch / "content");
  const std::filesystem::path tables = scratch / "content/Design/GameDesign";
  const std::string whole = Files::Read(tables);
  // Removed first, so that a link at this path is not written through to the file it points to.
  std::filesystem::remove(tables);
  Files::Write(tables, whole.substr(0, 30'000));
  // SIGTERM is 15 and SIGINT is 2, hence 128 + 15 = 143 and 128 + 2 = 130. Closing the box by key
  // is an ordinary exit with 1.
  const std::pair<const char*, const char*> ends[] = {
      {R"(xdotool key --window "$box" Return)", "exit 1"},
      {"kill -TERM $game", "exit 143"},
      {"kill -INT $game", "exit 130"},
  };
  // The script is a format string: {} takes the way of ending, and awk's doubled braces come out
  // single. Its grep reads the errors file that Run is still filling, which proves that the line
  // is there while the box is open. A game that outlives its ending by some ten seconds is killed
  // and reported as "still up".
  for (const auto& [end, exitLine] : ends) {
    // xdotool's search passes over the desktop's message box, so xwininfo finds it by its title.
    Files::Write(scratch / "desktop", fmt::format(R"(
        vellora --content-dir content & game=$!
        until box=$(xwininfo -name 'Vellora has to stop' 2>/dev/null | awk '/Window id/ {{print $4}}'); [ -n "$box" ]; do
          kill -0 $game && [ $SECONDS -lt 120 ] || break; sleep 0.2
        done
        echo "box $box"; grep -q 'cannot be read' errors && echo "said first"
        if [ -n "$box" ]; then {}; else kill $game; fi
        for i in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
        kill -KILL $game 2>/dev/null && echo "still up"
        wait $game; echo "exit $?")",
                                                  end));
    const Outcome outcome = Run("xvfb-run -a bash desktop");
    EXPECT_THAT(outcome.output, HasSubstr("box 0x")) << outcome.errors;
    EXPECT_THAT(outcome.output, HasSubstr("said first"));
    EXPECT_THAT(outcome.output, HasSubstr(exitLine)) << end;
    EXPECT_THAT(outcome.errors, HasSubstr("the design tables (Design/GameDesign) cannot be read: the sheet "));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    // The game stopped before it stored anything, so a damaged table leaves no save behind.
    EXPECT_FALSE(Files::Exists(scratch / "vellora/data.json"));
  }
}

TEST_F(Program, LosingTheXServerIsANormalQuitThatStores) {
  // The script starts Xvfb itself, without xvfb-run, because it has to kill the server by its
  // process id. With -displayfd 3 the server writes the display number it chose into the file
  // "display", and the loop waits until that is not empty. As in the SIGTERM test, data.json is
  // deleted first, so finding it again proves a store on the way out.
  Files::Write(scratch / "desktop", R"(
      Xvfb -displayfd 3 -screen 0 800x450x24 -nolisten tcp 3>display 2>/dev/null & server=$!
      for i in $(seq 100); do [ -s display ] && break; sleep 0.1; done
      DISPLAY=:$(cat display) vellora & game=$!
      while kill -0 $game && [ ! -f vellora/data.json ] && [ $SECONDS -lt 120 ]; do sleep 0.2; done
      sleep 1; rm vellora/data.json; kill -KILL $server
      for i in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
      kill -KILL $game 2>/dev/null && echo "still up"
      wait $game; echo "exit $?")");
  const Outcome outcome = Run("bash desktop");
  EXPECT_THAT(outcome.output, HasSubstr("exit 0")) << outcome.errors;
  EXPECT_THAT(outcome.errors, HasSubstr("the display has gone"));
  // Xlib's default handler for a lost connection prints such a line and exits by itself, which
  // would skip the store.
  EXPECT_THAT(outcome.errors, ::testing::Not(HasSubstr("X connection")));
  EXPECT_TRUE(Files::Exists(scratch / "vellora/data.json"));
}

// The delay is 8 ms times the try, padded to three digits: try 1 sleeps 0.008 s and try 23 sleeps
// 0.184 s. Without the padding, 8 would read as 0.8 s. The script contains a bracket followed by a
// quote, so its raw string needs the longer delimiter.
TEST_F(Program, LosingTheXServerDuringStartUpEndsItCleanly) {
  if (Run("command -v Xvfb").exitCode != 0) GTEST_SKIP() << "Xvfb is not installed";
  // The server goes at a different moment of each start, over its first fifth of a second: before the video starts,
  // while the window is made and while the driver sets up its context.
  Files::Write(scratch / "desktop", R"sh(
      for try in $(seq 0 23); do
        rm -f display
        Xvfb -displayfd 3 -screen 0 800x450x24 -nolisten tcp 3>display 2>/dev/null & server=$!
        for i in $(seq 100); do [ -s display ] && break; sleep 0.05; done
        DISPLAY=:$(cat display) vellora & game=$!
        sleep "$(printf '0.%03d' $((try * 8)))"; kill -KILL $server
        for i in $(seq 300); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
        kill -KILL $game 2>/dev/null && echo "still up"
        wait $game; echo "exit $?"
        wait $server
      done)sh");
  const Outcome outcome = Run("bash desktop");
  // Counts the starts by exit code; the number follows the five characters of "exit ". A "still
  // up" line fails the check and is not counted.
  std::map<int, int> exits;
  std::istringstream lines(outcome.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_THAT(line, ::testing::StartsWith("exit ")) << "it should end by itself";
    if (line.starts_with("exit ")) ++exits[std::stoi(line.substr(5))];
  }
  // Either code will do, since the server may go before or after the game is up. A crash counts
  // under a code such as 139 and leaves the sum below 24.
  EXPECT_EQ(exits[0] + exits[1], 24) << "a signal ended it: " << ::testing::PrintToString(exits) << outcome.errors;
  EXPECT_THAT(outcome.errors, ::testing::Not(HasSubstr("XIO")));
}

// A new player's first lessons, passed with real key presses. Each lesson waits for its key, so extra presses are
// refused and slow frames only make the lessons wait longer. The script watches the lessons' analytics to know when
// the game has come far enough, so a slow start does not make it press too early.
TEST_F(Program, RealKeysJumpAndSteerThroughTheFirstLessons) {
  Files::Write(scratch / "vellora/data.json", R"({"version": 38, "passedGDPR": true, "StateTutorial": 0})");
  // The click lands in the middle of the 1334x750 screen and is repeated each second until step 1
  // is logged. Space is then pressed until step 3, and Right is held until step 5. The -s of grep
  // keeps it quiet while the analytics file does not exist yet.
  Files::Write(scratch / "desktop", R"(
      seen() { grep -qs "\"Step\":\"$1\"" vellora/analytics.jsonl; }
      vellora & game=$!
      window=$(timeout 120 xdotool search --sync --name '^Vellora$')
      for i in $(seq 120); do seen 1 && break; sleep 1; xdotool mousemove --window "$window" 667 375 click 1; done
      xdotool windowfocus --sync "$window"
      for i in $(seq 120); do seen 3 && break; sleep 1; xdotool key space; done
      for i in $(seq 6); do sleep 1; xdotool key space; done
      xdotool keydown Right
      for i in $(seq 60); do seen 5 && break; sleep 1; done
      xdotool keyup Right
      kill -TERM $game; wait $game)");
  const Outcome outcome = Run("xvfb-run -a -s '-screen 0 1334x750x24' bash desktop");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
  const std::string events = Files::Read(scratch / "vellora/analytics.jsonl");
  // 2 and 3 follow the jumps, 4 and 5 the steering to the lesson's end.
  for (int step = 1; step <= 5; ++step) {
    // Doubled braces print as single ones, so step 1 looks for
    // {"name":"Step_Tutorial","params":{"Step":"1"}}.
    EXPECT_THAT(events, HasSubstr(fmt::format(R"({{"name":"Step_Tutorial","params":{{"Step":"{}"}}}})", step)));
  }
}

TEST_F(Program, AnInstalledGameFindsItsContent) {
  // The game is started from the root folder, so it cannot find its content by way of the current
  // one. $OLDPWD is still the scratch folder, and the result files were opened before the cd.
  const Outcome outcome = Run(fmt::format("cmake --install '{}' --prefix usr && cd / && $OLDPWD/usr/bin/vellora",
                                          test::BuildFolder().string()));
  // The complaint about the display is reached only once the content has been found.
  EXPECT_THAT(outcome.errors, HasSubstr("display")) << "it should get as far as the window";
  EXPECT_TRUE(Files::Exists(scratch / "usr/share/applications/vellora.desktop"));
  EXPECT_TRUE(Files::Exists(scratch / "usr/share/icons/hicolor/scalable/apps/vellora.svg"));
}

TEST_F(Program, TheSameScriptGivesTheSameGameAndAFailureNamesItsLine) {
  Files::Write(scratch / "script",
               "boot\nuntil @accept\ntap @accept\nmonkey 40\nstate\nexpect \"Not on any screen\"\n");
  // One run reads the script from a file, the other from standard input. Each has its own data
  // folder, so the second does not begin with the first one's save.
  const Outcome first = Run("playtest --data-dir a --seed 5 script"),
                second = Run("playtest --data-dir b --seed 5 - <script");
  EXPECT_THAT(first.output, HasSubstr("\"screens\":[\"_MAINMENU\""));
  EXPECT_EQ(first.output, second.output);
  EXPECT_EQ(first.exitCode, 1);
  // The last of the script's six lines is meant to fail, which also gives the exit code 1.
  EXPECT_THAT(first.errors, HasSubstr("line 6: expect"));
}

}  // namespace
}  // namespace vellora
