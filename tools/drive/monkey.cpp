/*
 * Feeds a player random input and watches for errors in the log and for places it can't leave. The
 * choices come from one generator seeded with the player's seed, so the order of the draws is part
 * of what makes a run repeatable. After each input the loop collects errors first and then
 * compares the current place with the last one.
 */
#include "drive/monkey.h"

#include <array>
#include <random>

#include "drive/inspector.h"
#include "drive/player.h"
#include "engine/core/scenes.h"
#include "engine/input/keyboard.h"
#include "engine/ui/button.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::Drive {
namespace {

/// Far more inputs than any screen needs, even the first run's tower lessons played at random.
constexpr int InputsUntilStuck = 3000;

class Monkey {
 public:
  explicit Monkey(Player& player) : player_(player), random_(player.Options().Seed) {}

  void Act() {
    // With no keyboard open, the shares are 56% buttons, 27% random points, 7% drags, 6% back,
    // 2.5% waits, 0.9% focus losses and 0.6% absences. With one open, 70% of the inputs type, and
    // the rest start at the random points, so no button is sought.
    const int roll = Below(1000);
    if (Keyboard::Current() && roll < 700) {
      Type();
    } else if (roll < 560) {
      TapButton();
    } else if (roll < 830) {
      player_.TapAt(Point());
    } else if (roll < 900) {
      // Drawn in a statement of its own, because the order in which two function arguments are
      // evaluated isn't fixed, and the seed must give the same drag everywhere.
      const Vec2 from = Point();
      player_.Drag(from, Point());
    } else if (roll < 960) {
      player_.Back();
    } else if (roll < 985) {
      player_.Wait(1);
    } else if (roll < 994) {
      player_.SetFocused(false);
      player_.Step();
      player_.SetFocused(true);
    } else {
      // From 10 to 100,000 seconds, which is more than a day.
      player_.Away(std::pow(10, 1 + Below(5)));
    }
    player_.Step(1 + Below(8));
  }

 private:
  int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

  Vec2 Point() {
    return CanvasRect.Min + CanvasSize * Vec2{static_cast<float>(Below(1000)), static_cast<float>(Below(1000))} / 1000;
  }

  void TapButton() {
    std::vector<Button*> buttons = GameObject::FindComponents<Button>();
    // After the shuffle, the first usable button is a random one, and the search can stop there
    // without testing the others.
    std::ranges::shuffle(buttons, random_);
    const auto usable = std::ranges::find_if(
        buttons, [](const Button* button) { return IsVisible(button->Object()) && IsReachable(button->Object()); });
    player_.TapAt(usable != buttons.end() ? VisibleRect((*usable)->Object()).Center() : Point());
  }

  void Type() {
    const std::array<std::string, 6> lines = {
        "Harbour", "   ", "😀😀", "Мир 東京 {0} \"\\ <b>", "long enough to pass", std::string(1000, 'w')};
    player_.Type(lines.at(Below(lines.size())));
  }

  Player& player_;
  std::mt19937_64 random_;
};

/// The scene with the menu screen and popup over it.
std::string Whereabouts() {
  const auto ui = UI::MainUiSystem::Existing();
  return ui ? fmt::format("{}, {}, {}", Scenes::ActiveName(), Enums::Name(ui->CurrentScreen()),
                          Enums::Name(ui->CurrentPopup()))
            : "";
}

}  // namespace

void RunMonkey(Player& player, int inputs) {
  player.Launch();
  Monkey monkey(player);
  std::string place;
  int arrival = 0;
  for (int input = 1; input <= inputs; ++input) {
    monkey.Act();
    if (const auto errors = player.TakeErrors(); !errors.empty())
      throw StepFailed(fmt::format("input {}: {}", input, errors.front()));
    // A change of scene, screen or popup restarts the count. A place reached at input 10 fails at
    // input 3011, the first that is more than 3000 later.
    if (std::string now = Whereabouts(); now != place) {
      place = std::move(now);
      arrival = input;
    }
    if (input - arrival > InputsUntilStuck) throw StepFailed(fmt::format("input {}: no way out of {}", input, place));
  }
}

}  // namespace Crownspire::Drive
