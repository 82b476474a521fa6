#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace Crownspire {

/// All pictures below a folder of the sprite bundle, such as "flags".
std::vector<Sprite> SpritesIn(std::string_view folder);

/// Keeps the picture's file in memory, so that its first drawing doesn't wait for the disk. It is still decoded only
/// then, at the size that it is drawn in.
void ReadAhead(const Sprite& sprite);

}  // namespace Crownspire
