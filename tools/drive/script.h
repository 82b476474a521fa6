#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace Crownspire::Drive {

class Player;

/// What follows a command on its line, read from the left. A missing or malformed argument fails the step.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return rest_.empty(); }
  std::string Word();
  double Number();
  /// Two numbers in window pixels, as a point on the canvas.
  Vec2 Point();
  /// All that is left, blanks included.
  std::string Rest();

 private:
  std::string rest_;
};

using Commands = std::map<std::string, std::function<void(Player&, Arguments&)>, std::less<>>;

/// The commands that know only the engine, and those that know the game.
Commands BasicCommands();
Commands GameCommands();

/// Plays one command a line; "#" starts a comment line. A failed step or an unexpected error in the log throws
/// `StepFailed`, naming the line.
void RunScript(Player& player, std::istream& script);

}  // namespace Crownspire::Drive
