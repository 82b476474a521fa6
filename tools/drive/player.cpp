/*
 * Runs the game frame by frame on a clock that moves only when a step or an absence moves it.
 * Actions post input events and then step, since the game has to run frames to take them in. Most
 * methods launch the game first, and waits are loops of single steps around a condition. Errors
 * arrive through the log listener, possibly from other threads, and stay in a locked list until
 * they are taken.
 */
#include "drive/player.h"

#include <thread>

#include "app/game.h"
#include "base/numbers.h"
#include "base/text.h"
#include "drive/inspector.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/render/display.h"
#include "engine/ui/scroll_view.h"
#include "services/http/requests_under_way.h"

namespace Crownspire::Drive {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int DragFrames = 12;
// At most one second of the game's time.
constexpr int SettleFrames = 60;
/// How far inside a list its middle must be for an object to count as in view.
constexpr float InViewMargin = 30;

/// A server of its own shares the simulated clock, so such a run can begin on a fixed day and repeat exactly.
DateTime StartTime(const PlayerOptions& options) {
  if (!options.ServerUrl.empty() || !options.DataFolder.empty()) return DateTime::SystemNow();
  return DateTime::FromCivil({.Year = 2027, .Month = 3, .Day = 2, .Hour = 9});
}

// Blocks in real time while the simulated clock stands still, so a slow answer costs the game no
// time.
void WaitForNetwork() {
  while (Services::RequestsUnderWay() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

}  // namespace

Player::Player(PlayerOptions options)
    : options_(std::move(options)),
      start_(StartTime(options_)),
      logListener_([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) NoteError(message);
      }) {
  // Must come after StartTime has seen the options: with the temporary folder already filled in, a
  // run would look as if it had been given one and lose its fixed start. From here on, Options()
  // names the folder really used.
  if (options_.DataFolder.empty()) options_.DataFolder = temporaryFolder_.emplace().Path();
  screen_ = std::make_unique<OffscreenScreen>(options_.Width, options_.Height);
}

Player::~Player() {
  Quit();
}

void Player::Launch() {
  if (game_) return;
  // The game's callbacks hold this player, so it must not outlive it. Only the device's clock
  // carries the error set by ShiftDeviceClock; the server's clock and the running seconds don't.
  game_ = std::make_unique<Game>(GameOptions{
      .DataFolder = options_.DataFolder,
      .ServerUrl = options_.ServerUrl,
      .FirstLanguage = options_.Language,
      .Seed = options_.Seed,
      .Clocks = {.Utc = [this] { return TrueTime() + TimeSpan{deviceClockError_}; },
                 .Seconds = [this] { return TimeSpan{elapsed_}.TotalSeconds(); }},
      .ServerClock = [this] { return TrueTime(); },
  });
  // WaitUntil and Step call Launch themselves. That ends at once only because game_ is already set
  // here.
  WaitUntil("the main menu", [] { return Scenes::ActiveName() == "MainMenu"; });
}

void Player::Quit() {
  game_.reset();
}

void Player::Step(int frames) {
  Launch();
  for (; frames > 0; --frames) {
    // Requests are finished before the clock moves, so their answers are there for the coming
    // frame however long they really took.
    WaitForNetwork();
    elapsed_ += TimeSpan::TicksPerSecond / FramesPerSecond;
    game_->GetRuntime().Step();
  }
}

void Player::Wait(double seconds) {
  // Rounds up, so that even 0.01 seconds plays a frame.
  Step(ToInt(std::ceil(seconds * FramesPerSecond)));
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
  Launch();
  // The condition is tested before the first step and again after the last: 20 seconds allow 1200
  // steps and 1201 tests. One that already holds costs no frame.
  for (int frames = ToInt(seconds * FramesPerSecond); !condition(); Step()) {
    if (frames-- == 0) throw StepFailed(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

GameObject& Player::WaitFor(std::string_view name, double seconds) {
  WaitUntil(
      name, [name] { return FindVisible(name) != nullptr; }, seconds);
  // Looks the object up anew in each round, since the game may replace it, and checks the
  // reference after the step in case it was destroyed. It has settled once it can be reached and
  // one frame leaves its rectangle and opacity unchanged. If that doesn't happen in time, the
  // object is returned as it is, still covered or moving.
  for (int frame = 0; frame < SettleFrames; ++frame) {
    const Ref<GameObject> object = &Find(name);
    const auto before = std::pair(VisibleRect(*object), Opacity(*object));
    Step();
    if (object && IsReachable(*object) && before == std::pair(VisibleRect(*object), Opacity(*object))) break;
  }
  return Find(name);
}

GameObject& Player::Find(std::string_view name) {
  Launch();
  GameObject* object = FindVisible(name);
  if (object == nullptr) throw StepFailed(fmt::format("{} is not on the screen", name));
  return *object;
}

void Player::Tap(std::string_view name) {
  // Find prefers an object that can be reached, so failing the next check means that none of the
  // visible matches can be.
  const GameObject& object = Find(name);
  if (!IsReachable(object)) throw StepFailed(fmt::format("{} is covered", name));
  TapAt(VisibleRect(object).Center());
}

void Player::TapAt(Vec2 point) {
  Launch();
  // The frames between down and up let the game see the press before the release.
  Input::PostPointerDown(point);
  Step(2);
  Input::PostPointerUp(point);
  Step(2);
}

void Player::Drag(Vec2 from, Vec2 to) {
  Launch();
  Input::PostPointerDown(from);
  for (int frame = 1; frame <= DragFrames; ++frame) {
    Step();
    // Moves in twelfths of the way, and the last one lands exactly on the target. It is posted
    // after its step, so the rest that follows delivers it.
    Input::PostPointerMove(Lerp(from, to, static_cast<float>(frame) / DragFrames));
  }
  Step(DragFrames);
  Input::PostPointerUp(to);
  Step(2);
}

void Player::ScrollTo(std::string_view name) {
  Launch();
  // Searches the active objects, not the visible ones, because what is scrolled out of the list is
  // clipped away and wouldn't be found.
  const std::vector<GameObject*> found = FindActive(name);
  const Ref<GameObject> object = found.empty() ? nullptr : found.front();
  const Ref<ScrollView> view = object ? object->GetComponentInParent<ScrollView>() : nullptr;
  if (!view) throw StepFailed(fmt::format("{} is in no list", name));

  WaitUntil(
      name,
      [&] {
        const Rect window = view->Transform().WorldRect();
        const Vec2 center = object->Transform().WorldRect().Center();
        if (window.Inset(Insets::All(InViewMargin)).Contains(center)) return true;
        // Ahead means further down or to the right, so this serves lists of both directions. If
        // the window spans y from -200 to 200, a centre at -190 is below -170 and the wheel turns
        // by -0.05. One turn is posted per test, and WaitUntil plays a frame before the next.
        const bool liesAhead = center.Y < window.Min.Y + InViewMargin || center.X > window.Max.X - InViewMargin;
        Input::PostWheel(window.Center(), liesAhead ? -0.05f : 0.05f);
        return false;
      },
      60);
  view->ScrollTo(view->Offset());
  Step();
}

void Player::Type(std::string_view text) {
  Launch();
  const auto keyboard = Keyboard::Current();
  if (!keyboard) throw StepFailed("the keyboard is not open");
  // The old text is erased with key events, one Backspace per counted character, all queued before
  // the new text and Enter.
  for (int count = Strings::Length(keyboard->Text); count > 0; --count) Input::PostKey(Key::Backspace);
  Input::PostText(text);
  Input::PostKey(Key::Enter);
  Step(2);
}

void Player::Back() {
  Launch();
  Input::PostKey(Key::Back);
  Step(2);
}

void Player::Away(double seconds) {
  // Without this check SetFocused would launch the game, and time couldn't pass between two runs.
  if (game_) {
    SetFocused(false);
    game_->GetRuntime().SetPaused(true);
    // Requests begun before leaving finish at the old time; the clock then jumps in one go, with
    // no frames in between.
    WaitForNetwork();
  }
  elapsed_ += TimeSpan::FromSeconds(seconds).Ticks;
  if (game_) {
    game_->GetRuntime().SetPaused(false);
    SetFocused(true);
    Step();
  }
}

void Player::SetFocused(bool focused) {
  Launch();
  game_->GetRuntime().SetFocused(focused);
}

void Player::Shot(const std::string& path) {
  Launch();
  Files::Write(path, Display::Capture().ToPng());
}

void Player::ExpectError(std::string text) {
  const std::scoped_lock lock(errorsMutex_);
  expectedErrors_.push_back(std::move(text));
}

std::vector<std::string> Player::TakeErrors() {
  const std::scoped_lock lock(errorsMutex_);
  // Empties the list, so an error is reported once.
  return std::exchange(errors_, {});
}

void Player::NoteError(std::string_view message) {
  const std::scoped_lock lock(errorsMutex_);
  const auto isInMessage = [message](const std::string& text) { return message.find(text) != std::string_view::npos; };
  // Errors are filtered as they arrive, so an expectation set later doesn't remove one already
  // noted.
  if (std::ranges::none_of(expectedErrors_, isInMessage)) errors_.emplace_back(message);
}

}  // namespace Crownspire::Drive
