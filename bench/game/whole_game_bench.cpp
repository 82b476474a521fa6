#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "drive/player.h"
#include "engine/core/scenes.h"
#include "engine/render/display.h"
#include "game/built_city.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/foundation/scenes/scene_system.h"

namespace Crownspire {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct LaunchRun {
  double Seconds = 0;
  double PeakMb = 0;
};

/// From the start of a program of bench/launch to its line, with its peak memory until then. None when it printed no
/// line, as without a display.
std::optional<LaunchRun> RunLaunch(const char* program) {
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  std::array<int, 2> line{};
  if (pipe(line.data()) != 0) return std::nullopt;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(line[1], STDOUT_FILENO);
    execl(path.c_str(), program, nullptr);
    _exit(1);
  }
  close(line[1]);
  std::array<char, 64> text{};
  const bool ready = read(line[0], text.data(), 1) == 1;
  const double seconds = SecondsSince(start);
  for (std::size_t length = 1; length + 1 < text.size() && text[length - 1] != '\n'; ++length) {
    if (read(line[0], &text[length], 1) != 1) break;
  }
  waitpid(child, nullptr, 0);
  close(line[0]);
  long peakKb = 0;
  if (!ready || std::sscanf(text.data(), "ready %ld", &peakKb) != 1) return std::nullopt;
  return LaunchRun{seconds, static_cast<double>(peakKb) / 1024};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The game's launch to the main menu beside its floor, an empty SDL and GL program, in turns: each pair's ratio is
/// taken on the machine as it was at that moment, and the medians are reported. It needs a display: use xvfb-run.
void Launch(benchmark::State& state) {
  std::vector<double> emptyMs, gameMs, timeRatios, emptyMb, gameMb, memoryRatios;
  for ([[maybe_unused]] auto pair : state) {
    const std::optional<LaunchRun> empty = RunLaunch("launch-empty");
    const std::optional<LaunchRun> game = RunLaunch("launch-game");
    if (!empty || !game) return state.SkipWithError("it did not start; is there a display?");
    state.SetIterationTime(game->Seconds);
    emptyMs.push_back(empty->Seconds * 1000);
    gameMs.push_back(game->Seconds * 1000);
    timeRatios.push_back(game->Seconds / empty->Seconds);
    emptyMb.push_back(empty->PeakMb);
    gameMb.push_back(game->PeakMb);
    memoryRatios.push_back(game->PeakMb / empty->PeakMb);
  }
  state.counters["EmptyMs"] = Median(emptyMs);
  state.counters["GameMs"] = Median(gameMs);
  state.counters["TimeRatio"] = Median(timeRatios);
  state.counters["EmptyPeakMB"] = Median(emptyMb);
  state.counters["GamePeakMB"] = Median(gameMb);
  state.counters["PeakRatio"] = Median(memoryRatios);
}
BENCHMARK(Launch)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    const double seconds = SecondsSince(start);
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
    if (++changes == 1) state.counters["FirstMs"] = seconds * 1000;
    if (changes == 20) state.counters["HeapMBAfter20"] = HeapMegabytes();
  }
  state.counters["HeapMBAfter200"] = HeapMegabytes();
  state.counters["SlowestMs"] = slowest * 1000;
}
BENCHMARK(SceneChange)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the main menu's chooser into a fully built city, as a player picks it: from the request to the first frame
/// drawn with the city's buildings. The first time is the one a player waits through after each launch.
void MenuToCity(benchmark::State& state) {
  Drive::Player player;
  Bench::WriteBuiltSave(player);
  player.Launch();
  const Locations::LocationInfo* city = Locations::LocationsList::Shipped().GetByName("Megapolis");

  int changes = 0;
  for ([[maybe_unused]] auto change : state) {
    player.Wait(1);
    Display::Capture();
    const auto start = Clock::now();
    Utils::SceneSystem::Instance()->LoadLocation(city);
    player.WaitUntil("the city", [city] {
      const Ref<Locations::Field> field = Locations::Field::Instance();
      return Scenes::ActiveName() == Utils::SceneSystem::LocationSceneName && field && field->Location == city;
    });
    Display::Capture();
    const double seconds = SecondsSince(start);
    state.SetIterationTime(seconds);
    if (++changes == 1) state.counters["FirstMs"] = seconds * 1000;

    Utils::SceneSystem::Instance()->ChangeScene(Utils::SceneSystem::MainUiSceneName);
    player.WaitUntil("the main menu", [] { return Scenes::ActiveName() == Utils::SceneSystem::MainUiSceneName; });
  }
}
BENCHMARK(MenuToCity)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Crownspire
