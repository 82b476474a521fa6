#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "drive/player.h"
#include "engine/core/scenes.h"
#include "engine/render/display.h"
#include "game/built_city.h"
#include "game/foundation/scenes/scene_system.h"

namespace Crownspire {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

/// From the start of a program of bench/launch to its line, with its peak memory. It needs a display: use xvfb-run.
void Launch(benchmark::State& state, const char* program) {
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  for ([[maybe_unused]] auto run : state) {
    std::array<int, 2> line{};
    if (pipe(line.data()) != 0) return state.SkipWithError("no pipe");
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      dup2(line[1], STDOUT_FILENO);
      execl(path.c_str(), program, nullptr);
      _exit(1);
    }
    close(line[1]);
    char first = 0;
    const bool ready = read(line[0], &first, 1) == 1;
    state.SetIterationTime(SecondsSince(start));
    rusage usage{};
    wait4(child, nullptr, 0, &usage);
    close(line[0]);
    if (!ready) return state.SkipWithError("it did not start; is there a display?");
    state.counters["PeakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
  }
}
BENCHMARK_CAPTURE(Launch, EmptyProgram, "launch-empty")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, GameToMenu, "launch-game")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// Between a fully built city and its tower: from the request, with its save, to the new scene's first drawn frame.
void SceneChange(benchmark::State& state) {
  Drive::Player player;
  Bench::OpenBuiltMegapolis(player);

  int changes = 0;
  double slowest = 0;
  for ([[maybe_unused]] auto change : state) {
    player.Wait(1);
    Display::Capture();
    const std::string next = Scenes::ActiveName() == "Tower" ? "Location" : "Tower";
    const auto start = Clock::now();
    Utils::SceneSystem::Instance()->ChangeScene(next);
    player.WaitUntil(next, [&] { return Scenes::ActiveName() == next; });
    Display::Capture();
    state.SetIterationTime(SecondsSince(start));
    slowest = std::max(slowest, SecondsSince(start));
    if (++changes == 20) state.counters["HeapMBAfter20"] = HeapMegabytes();
  }
  state.counters["HeapMBAfter200"] = HeapMegabytes();
  state.counters["SlowestMs"] = slowest * 1000;
}
BENCHMARK(SceneChange)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
