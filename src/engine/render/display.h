#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

/// What the game is shown on: the window, or its windowless twin.
namespace Crownspire::Display {

/// The canvas's size in pixels, without the bars at its sides.
Vec2 PixelSize();

/// Draws the canvases now and reads the picture back. Canvases with a greater sort order are left out.
Bitmap Capture(int maxSortOrder = 1'000'000);

}  // namespace Crownspire::Display
