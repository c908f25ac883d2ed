// Progress that was stored survives a kill at any moment, and a disk that takes no more.
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/io/files.h"
#include "game/foundation/save/save_game.h"
#include "support/game_test.h"

namespace vellora {
namespace {

using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

// The games are child processes, and the high score stands for their progress.
class Endurance : public test::GameTest {
 protected:
  struct Shared {
    std::atomic<double> stored = 0;
    std::atomic<bool> hasBooted = false;
  };

  Endurance() { UseSave("rich"); }
  ~Endurance() override { munmap(shared, sizeof(Shared)); }

  // The child fails unless it finds all that was stored before.
  pid_t StartGame(const std::function<void()>& play) {
    shared->hasBooted = false;
    if (const pid_t child = fork()) return child;
    try {
      Boot();
      EXPECT_GE(SaveGame::Data().highScore, shared->stored);
      if (HasFailure()) std::_Exit(EXIT_FAILURE);
      shared->hasBooted = true;
      play();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    std::_Exit(HasFailure());
  }

  static int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }

  void Advance() {
    const double score = ++SaveGame::Data().highScore;
    if (!SaveGame::_this->DataSave().empty()) shared->stored = score;
  }

  Shared* shared =
      new (mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Shared;
};

TEST_F(Endurance, KillsLoseNothingThatWasStored) {
  const char* wanted = std::getenv("VELLORA_KILLS");
  const int kills = wanted ? std::atoi(wanted) : 8;
  std::mt19937 chance(std::random_device{}());
  const auto upTo = [&](auto longest) { return longest * std::uniform_real_distribution()(chance); };

  const auto began = Stopwatch::now();
  ASSERT_EQ(StatusOf(StartGame([&] { Advance(); })), 0);
  const auto startUp = Stopwatch::now() - began;

  for (int round = 0; round < kills; ++round) {
    ++options.seed;
    const pid_t game = StartGame([&] {
      for (;; player->Monkey(1)) {
        for (int i = 0; i < 5; ++i) Advance();
      }
    });
    // Every other kill falls in the start-up.
    if (round % 2) {
      for (const auto end = Stopwatch::now() + 1min; !shared->hasBooted && Stopwatch::now() < end;)
        std::this_thread::sleep_for(1ms);
      std::this_thread::sleep_for(upTo(300ms));
    } else {
      std::this_thread::sleep_for(upTo(startUp));
    }
    kill(game, SIGKILL);
    const int status = StatusOf(game);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "game " << round << " failed by itself";
  }
  EXPECT_EQ(StatusOf(StartGame([] {})), 0);
  EXPECT_FALSE(Files::Exists(data / "data.json.bad"));
}

TEST_F(Endurance, AFullDiskLosesNothingThatWasStored) {
  ASSERT_EQ(StatusOf(StartGame([&] { Advance(); })), 0);
  const rlim_t saveSize = std::filesystem::file_size(data / "data.json");

  // A limit on the size of files breaks writes off as a full disk does. The children inherit it.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  for (const rlim_t room : {rlim_t{0}, rlim_t{4096}, saveSize - 1000}) {
    const rlimit tight{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const pid_t game = StartGame([&] {
      Play("monkey 60\nfocus off\nfocus on\nnewrun");
      Advance();
      player->Quit();
    });
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(StatusOf(game), 0) << "with room for " << room << " bytes";
  }
  EXPECT_EQ(StatusOf(StartGame([] {})), 0);
}

}  // namespace
}  // namespace vellora
