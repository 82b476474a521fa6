/*
 * Binds the words of a drive script to actions and checks on the running game. A handler takes its
 * arguments in turn, so the order in which it reads them is the command's syntax, with a free text
 * last. A failed check throws StepFailed with a short reason, while the waits hand the player a
 * condition to test until it holds.
 */
#include <iostream>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/inspector.h"
#include "drive/monkey.h"
#include "drive/player.h"
#include "drive/script.h"
#include "engine/ui/button.h"

namespace Crownspire::Drive {
namespace {

bool Shows(const GameObject& object, const std::string& text) {
  // One of the texts must match as a whole: "Play" isn't found in "Play again".
  const std::vector<std::string> texts = TextsOf(object);
  return std::ranges::find(texts, text) != texts.end();
}

void Expect(Player& player, Arguments& arguments) {
  const GameObject& object = player.Find(arguments.Word());
  // With a name alone, finding the object is enough; a text after it must be shown as well.
  if (!arguments.IsEmpty() && !Shows(object, arguments.Rest())) {
    throw StepFailed("it shows \"" + Strings::Join(TextsOf(object), "\", \"") + "\"");
  }
}

void ExpectNo(Player& player, Arguments& arguments) {
  // FindVisible doesn't go through the player, so the game has to be launched first.
  player.Launch();
  if (FindVisible(arguments.Word()) != nullptr) throw StepFailed("it is on the screen");
}

void ExpectInteractable(Player& player, Arguments& arguments, bool interactable) {
  const auto* button = player.Find(arguments.Word()).GetComponentInChildren<Button>();
  // An object without a button fails both ways, so expect-disabled doesn't pass just because there
  // is nothing to press.
  if (button == nullptr || button->IsInteractable() != interactable) throw StepFailed("it is not");
}

void WaitFor(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (!arguments.IsEmpty()) {
    const std::string text = arguments.Rest();
    // The object is looked up at each test, since the screen may replace it or take it away during
    // the wait. Holding on to the first one found could leave a dangling pointer.
    player.WaitUntil(text, [&] { return FindVisible(name) != nullptr && Shows(*FindVisible(name), text); });
  }
  player.WaitFor(name);
}

void WaitGone(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  // This passes at once if the object isn't there, so it doesn't prove that it ever was.
  player.WaitUntil(name + " to go", [&] { return FindVisible(name) == nullptr; });
}

void Press(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  // The wait is what sets press apart from tap, which goes to the object directly.
  player.WaitFor(name);
  player.Tap(name);
}

void Drag(Player& player, Arguments& arguments) {
  // The start is read in a statement of its own: C++ doesn't fix the order in which a call's
  // arguments are evaluated, so two reads inside the call could swap the points.
  const Vec2 from = arguments.Point();
  player.Drag(from, arguments.Point());
}

void Shot(Player& player, Arguments& arguments) {
  player.Shot(arguments.Rest());
  // Texts that are cut off are only reported; they don't fail the step.
  for (const std::string& text : CutTexts()) std::cout << "Cut off: " << text << '\n';
}

}  // namespace

Commands BasicCommands() {
  return {
      {"tap", [](Player& player, Arguments& arguments) { player.Tap(arguments.Word()); }},
      {"press", Press},
      {"tap-at", [](Player& player, Arguments& arguments) { player.TapAt(arguments.Point()); }},
      {"drag", Drag},
      {"scroll-to", [](Player& player, Arguments& arguments) { player.ScrollTo(arguments.Word()); }},
      {"type", [](Player& player, Arguments& arguments) { player.Type(arguments.Rest()); }},
      {"back", [](Player& player, Arguments&) { player.Back(); }},
      {"wait", [](Player& player, Arguments& arguments) { player.Wait(arguments.Number()); }},
      {"wait-for", WaitFor},
      {"wait-gone", WaitGone},
      {"away", [](Player& player, Arguments& arguments) { player.Away(arguments.Number()); }},
      {"shift-clock", [](Player& player, Arguments& arguments) { player.ShiftDeviceClock(arguments.Number()); }},
      {"quit", [](Player& player, Arguments&) { player.Quit(); }},
      {"expect", Expect},
      {"expect-no", ExpectNo},
      {"expect-enabled", [](Player& player, Arguments& arguments) { ExpectInteractable(player, arguments, true); }},
      {"expect-disabled", [](Player& player, Arguments& arguments) { ExpectInteractable(player, arguments, false); }},
      {"expect-error", [](Player& player, Arguments& arguments) { player.ExpectError(arguments.Rest()); }},
      {"dump",
       [](Player& player, Arguments&) {
         player.Launch();
         std::cout << DescribeScreen() << std::flush;
       }},
      {"shot", Shot},
      {"monkey", [](Player& player, Arguments& arguments) { RunMonkey(player, ToInt(arguments.Number())); }},
  };
}

}  // namespace Crownspire::Drive
