#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "engine/math/vector.h"

namespace Crownspire {

class GameObject;

enum class Key { Back, Enter, Backspace };

/// Where the window and the driver hand in what the player does. It is dealt with at the start of the next frame.
namespace Input {

/// Positions are in canvas units.
void PostPointerDown(Vec2 position);
void PostPointerMove(Vec2 position);
void PostPointerUp(Vec2 position);
/// Positive steps turn the wheel away from the player.
void PostWheel(Vec2 position, float steps);
void PostKey(Key key);
void PostText(std::string_view text);

/// True throughout the frame in which the back key went down.
bool BackPressed();
/// Gives the back key to the action, and keeps it from the game, for as long as the owner lives.
void CaptureBack(const Tracked& owner, std::function<void()> action);
/// The object that was pressed last; none after a press on nothing that can be pressed.
GameObject* Selected();

/// The runtime's part: delivers what was posted, and forgets everything.
void Dispatch();
void Reset();

}  // namespace Input
}  // namespace Crownspire
