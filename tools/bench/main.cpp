// Measures the real game, played by the autopilot, and prints one JSON object.
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/renderer.h"
#include "game/screens/loading/loading_control.h"
#include "playtest/autopilot.h"
#include "playtest/scratch_game.h"

namespace vellora {
namespace {

constexpr int kLow = 0;
constexpr int kHigh = 2;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kRefreshRate = 60;

// Each measure ends at its length of play or at its limit of real time, whichever comes first.
constexpr double kSimulatedSeconds = 120;
constexpr double kSimulationLimit = 5;
constexpr double kDrawnSeconds = 60;
constexpr double kDrawingLimit = 11;
constexpr double kBootLimit = 60;

// An hour of play is drawn once a second of it, and measured from the end of its first minute. A run that the
// autopilot would keep going ends after a few minutes, as a player's would.
constexpr double kHourSeconds = 3600;
constexpr double kSettlingSeconds = 60;
constexpr double kLongestRun = 180;
constexpr int kHourDrawEvery = 60;

// Drawing only some frames covers more road in the time. The first few pay for compiling shaders.
constexpr int kDrawEvery = 5;
constexpr int kWarmUpFrames = 5;
constexpr double kStutter = 1.5;

class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

struct Speeds {
  double simulation;
  double boot;
};

struct Frames {
  double median;
  double p99;
  double longest;
  // Frames that took more than half as long again as the median: a player sees each as a stutter.
  int slow;
  FrameStatistics most;
  // Per drawn frame, of the whole process (the driver's threads too) and of the game's own thread.
  double cpuMs;
  double mainCpuMs;
  // The most that the game's thread worked on one frame, which waiting for a busy machine does not lengthen.
  double mainCpuMsMost;
  // Launch to menu, the loading screen drawn as in the game.
  double boot;
};

// Frames held to 60 a second, as players see them: what they cost the processor, a frame and in cores.
struct Paced {
  int frames;
  double cpuMs;
  double cores;
  // Frames that took longer than a refresh, each a refresh that showed the frame before again.
  int late;
};

// A fixed amount of play, drawn whatever the time it takes, so that a busy machine still gives comparable counts.
struct Work {
  int drawnFrames = 0;
  double pacedSeconds = 0;
  // The frames of the main menu, which the game shows after its start, instead of a run's.
  bool menu = false;
};

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Resident megabytes.
struct Growth {
  double start;
  double end;
  int runs;
};

class Trial {
 public:
  Trial(const PlayOptions& options, int quality, Work work) : _game(options, quality), _work(work) {}

  Speeds MeasureSpeeds() {
    const double boot = MeasureBoot();
    _game.StartRun();
    const Stopwatch watch;
    double played = 0;
    for (; played < kSimulatedSeconds && watch.Seconds() < kSimulationLimit && Autopilot::IsRunLive();
         played += kFrameSeconds) {
      _autopilot.Act();
      _game->Frame();
    }
    return {played / watch.Seconds(), boot};
  }

  Frames MeasureFrames() {
    const double boot = MeasureBoot();
    if (!_work.menu) _game.StartRun();
    for (int i = 0; i < kWarmUpFrames; ++i) Draw();

    std::vector<double> times;
    FrameStatistics most;
    const Stopwatch watch;
    const auto going = [&](int frame) {
      if (_work.drawnFrames > 0) return static_cast<int>(times.size()) < _work.drawnFrames;
      return frame * kFrameSeconds < kDrawnSeconds && watch.Seconds() < kDrawingLimit;
    };
    double cpu = 0;
    double mainCpu = 0;
    double mainMost = 0;
    for (int frame = 0; going(frame) && (_work.menu || Autopilot::IsRunLive()); ++frame) {
      const double cpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
      const double mainBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
      if (!_work.menu) _autopilot.Act();
      const Stopwatch frameWatch;
      _game->Frame();
      if (frame % kDrawEvery != 0) continue;
      Draw();
      times.push_back(frameWatch.Seconds() * 1000);
      cpu += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
      const double mainSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
      mainCpu += mainSeconds;
      mainMost = std::max(mainMost, mainSeconds);
      most = {std::max(most.drawCalls, Renderer::LastFrame().drawCalls),
              std::max(most.triangles, Renderer::LastFrame().triangles)};
    }
    const double drawn = static_cast<double>(times.size());
    std::ranges::sort(times);
    const double median = times.at(times.size() / 2);
    const auto slow = std::ranges::count_if(times, [&](double time) { return time > median * kStutter; });
    return {median,
            times.at(times.size() * 99 / 100),
            times.back(),
            static_cast<int>(slow),
            most,
            cpu / drawn * 1000,
            mainCpu / drawn * 1000,
            mainMost * 1000,
            boot};
  }

  // Every frame drawn, each begun a refresh after the one before, for so many seconds of real time.
  Paced MeasurePaced() {
    MeasureBoot();
    if (!_work.menu) _game.StartRun();
    for (int i = 0; i < kWarmUpFrames; ++i) Draw();

    FramePacer pacer(kRefreshRate, /*paced=*/true);
    const Stopwatch watch;
    const double cpuBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    Paced paced{.frames = 0, .cpuMs = 0, .cores = 0, .late = 0};
    while (watch.Seconds() < _work.pacedSeconds && (_work.menu || Autopilot::IsRunLive())) {
      const auto began = FramePacer::Stopwatch::now();
      if (!_work.menu) _autopilot.Act();
      _game->Frame();
      Draw();
      const auto presented = FramePacer::Stopwatch::now();
      ++paced.frames;
      if (presented - began > pacer.Period()) ++paced.late;
      std::this_thread::sleep_until(pacer.NextFrame(began, presented, /*inBackground=*/false));
    }
    const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore;
    paced.cpuMs = cpu / std::max(paced.frames, 1) * 1000;
    paced.cores = cpu / watch.Seconds();
    return paced;
  }

  // Run after run, and through the menus between them, on the simulated clock.
  Growth MeasureHour() {
    _game->OffscreenDisplay();
    _game->Boot();
    _game.StartRun();
    const double begun = Time::RealNow();
    double runBegun = begun;
    Growth growth{.start = 0, .end = 0, .runs = 1};
    for (long frame = 0; Time::RealNow() - begun < kHourSeconds; ++frame) {
      if (growth.start == 0 && Time::RealNow() - begun >= kSettlingSeconds) growth.start = ResidentMegabytes();
      if (!Autopilot::IsRunLive() || Time::RealNow() - runBegun > kLongestRun) {
        Draw();
        _game->FindNewRun();
        runBegun = Time::RealNow();
        ++growth.runs;
      }
      _autopilot.Act();
      _game->Frame();
      if (frame % kHourDrawEvery == 0) Draw();
    }
    growth.end = ResidentMegabytes();
    return growth;
  }

 private:
  static double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  }

  // On a display at 60 frames a second, no frame takes less than a sixtieth.
  double MeasureBoot() {
    _game->OffscreenDisplay();
    double seconds = _sinceLaunch.Seconds();
    for (bool shown = false; !shown || (LoadingControl::Instance && !LoadingControl::Instance->IsGone());) {
      if (seconds > kBootLimit) throw PlayFailure("the loading screen has not gone");
      const Stopwatch watch;
      _game->Frame();
      Draw();
      seconds += std::max(watch.Seconds(), kFrameSeconds);
      shown |= LoadingControl::Instance != nullptr;
    }
    return seconds;
  }

  // As the game's own frame loop draws.
  void Draw() { _game->OffscreenDisplay().DrawAndPresent(); }

  Stopwatch _sinceLaunch;
  ScratchGame _game;
  Work _work;
  Autopilot _autopilot;
};

// The game is launched once in a process, so each trial has its own.
template <typename Result>
Result Run(const PlayOptions& options, int quality, Result (Trial::*measure)(), Work work = {}) {
  void* shared = mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  const pid_t child = shared == MAP_FAILED ? -1 : fork();
  if (child < 0) throw std::runtime_error("cannot start a trial");
  if (child == 0) {
    try {
      Trial trial(options, quality, work);
      *static_cast<Result*>(shared) = (trial.*measure)();
    } catch (const std::exception& error) {
      fmt::print(stderr, "bench: {}\n", error.what());
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const Result result = *static_cast<Result*>(shared);
  munmap(shared, sizeof(Result));
  if (status != 0) throw std::runtime_error("a trial failed");
  return result;
}

std::string ToJson(const Frames& frames, bool withCpu = false) {
  std::string json =
      fmt::format(R"({{"frame_ms_median": {:.1f}, "frame_ms_p99": {:.1f}, "draw_calls": {}, "triangles": {})",
                  frames.median, frames.p99, frames.most.drawCalls, frames.most.triangles);
  if (withCpu) {
    json +=
        fmt::format(R"(, "cpu_ms": {:.2f}, "main_cpu_ms": {:.2f}, "main_cpu_ms_max": {:.1f}, "frame_ms_max": {:.1f}, )"
                    R"("slow_frames": {}, "boot_s": {:.2f})",
                    frames.cpuMs, frames.mainCpuMs, frames.mainCpuMsMost, frames.longest, frames.slow, frames.boot);
  }
  return json + "}";
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss / 1024;
}

void Bench(int argc, char** argv) {
  CommandLine commandLine("bench [options]", /*takesOperands=*/false);
  bool hour = false;
  commandLine.AddOption("--hour", "", "measures instead how much the memory grows over an hour of play",
                        [&](const std::string&) { hour = true; });
  Work work;
  std::string only;
  commandLine.AddOption(
      "--frames", "N",
      "draws N frames of each quality whatever the time, and adds the processor time that a frame takes",
      [&](const std::string& value) {
        work.drawnFrames = std::atoi(value.c_str());
        if (work.drawnFrames < 1) throw UsageError("--frames takes a number of frames");
      });
  commandLine.AddOption("--only", "low|high", "measures the frames of one quality alone",
                        [&](const std::string& value) {
                          if (value != "low" && value != "high") throw UsageError("--only takes low or high");
                          only = value;
                        });
  commandLine.AddOption("--menu", "", "measures the frames on the main menu instead of in a run",
                        [&](const std::string&) { work.menu = true; });
  commandLine.AddOption(
      "--paced", "SECONDS",
      "draws every frame, held to 60 a second, for SECONDS of real time, and measures the processor time instead",
      [&](const std::string& value) {
        work.pacedSeconds = std::atof(value.c_str());
        if (work.pacedSeconds <= 0) throw UsageError("--paced takes a number of seconds");
      });
  if (!commandLine.Parse(argc, argv)) return;
  const PlayOptions options{.game = commandLine.Game()};
  if (hour) {
    const Growth growth = Run(options, kHigh, &Trial::MeasureHour);
    fmt::print(
        R"({{"runs": {}, "rss_start_mb": {:.1f}, "rss_end_mb": {:.1f}, "growth_pct": {:.1f}, "peak_rss_mb": {}}})"
        "\n",
        growth.runs, growth.start, growth.end, (growth.end / growth.start - 1) * 100, PeakMegabytes());
    return;
  }
  if (work.pacedSeconds > 0) {
    const auto measure = [&](int quality) {
      const Paced paced = Run(options, quality, &Trial::MeasurePaced, work);
      return fmt::format(R"({{"frames": {}, "paced_cpu_ms": {:.1f}, "paced_cores": {:.2f}, "late_frames": {}}})",
                         paced.frames, paced.cpuMs, paced.cores, paced.late);
    };
    if (!only.empty()) {
      fmt::print("{{\"{}\": {}}}\n", only, measure(only == "low" ? kLow : kHigh));
    } else {
      fmt::print("{{\"low\":  {},\n \"high\": {}}}\n", measure(kLow), measure(kHigh));
    }
    return;
  }
  const bool withCpu = work.drawnFrames > 0;
  if (!only.empty()) {
    const Frames frames = Run(options, only == "low" ? kLow : kHigh, &Trial::MeasureFrames, work);
    fmt::print("{{\"{}\": {}}}\n", only, ToJson(frames, withCpu));
    return;
  }
  const Speeds speeds = Run(options, kHigh, &Trial::MeasureSpeeds);
  const Frames low = Run(options, kLow, &Trial::MeasureFrames, work);
  const Frames high = Run(options, kHigh, &Trial::MeasureFrames, work);
  fmt::print("{{\"sim_speed\": {:.1f}, \"boot_s\": {:.1f}, \"peak_rss_mb\": {},\n \"low\":  {},\n \"high\": {}}}\n",
             speeds.simulation, speeds.boot, PeakMegabytes(), ToJson(low, withCpu), ToJson(high, withCpu));
}

}  // namespace
}  // namespace vellora

int main(int argc, char** argv) {
  try {
    vellora::Bench(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
