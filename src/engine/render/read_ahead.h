#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace Crownspire {

/// All pictures below a folder of the sprite bundle, such as "flags".
std::vector<Sprite> SpritesIn(std::string_view folder);

/// Keeps the picture's file in memory, so that its first drawing doesn't wait for the disk. It is still decoded only
/// then, at the size that it is drawn in.
void ReadAhead(const Sprite& sprite);

/// Starts decoding the picture on a worker thread, for one that is about to be drawn for the first time: its drawing
/// then only waits for what is left. Drawing it keeps nothing of this. Given the size in pixels that it will be drawn
/// at, it is decoded at that size, which spares the time and memory of its full size.
void DecodeAhead(const Sprite& sprite, Vec2 drawnPixels = {});

}  // namespace Crownspire
