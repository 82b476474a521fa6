/*
 * Reads a script line by line, looks up the first word among the commands and hands the rest of
 * the line to the command found. The command takes its arguments from the left, and whatever it
 * leaves over fails the step. Errors in the log are collected after each command, so they are
 * blamed on the line that was playing.
 */
#include "drive/script.h"

#include <istream>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/inspector.h"
#include "drive/player.h"

namespace Crownspire::Drive {
namespace {

void RunLine(Player& player, const Commands& commands, std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.Word();
  // Only the first word is tested, so "#note" and "# note" are both comments, but a "#" after a
  // command is an argument.
  if (name.starts_with('#')) return;

  const auto command = commands.find(name);
  if (command == commands.end()) throw StepFailed("there is no such command");
  command->second(player, arguments);
  if (!arguments.IsEmpty()) throw StepFailed("there are too many arguments");
  if (const auto errors = player.TakeErrors(); !errors.empty())
    throw StepFailed("the log has an error: " + errors.front());
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest_(Strings::Trim(text)) {}

std::string Arguments::Word() {
  if (rest_.empty()) throw StepFailed("an argument is missing");
  // With no blank left, find gives npos and the whole rest is the word.
  std::string word = rest_.substr(0, rest_.find(' '));
  rest_ = Strings::Trim(rest_.substr(word.size()));
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  const auto number = ParseDouble(word);
  if (!number) throw StepFailed(word + " is not a number");
  return *number;
}

Vec2 Arguments::Point() {
  // Braces evaluate from left to right, so x is read before y.
  return ToCanvas({static_cast<float>(Number()), static_cast<float>(Number())});
}

std::string Arguments::Rest() {
  return std::exchange(rest_, {});
}

void RunScript(Player& player, std::istream& script) {
  Commands commands = BasicCommands();
  // On a name that both sets have, merge keeps the basic command.
  commands.merge(GameCommands());
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      RunLine(player, commands, line);
    } catch (const std::exception& error) {
      // Any exception becomes a StepFailed, so the caller can treat them alike.
      throw StepFailed(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
  }
}

}  // namespace Crownspire::Drive
