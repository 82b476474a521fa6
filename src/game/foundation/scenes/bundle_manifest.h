#pragma once

#include "base/json.h"

namespace Crownspire::Utils {

/// Some bundles' content is built by code, from files and sprites that lie elsewhere. Their manifests list those under
/// "Files" and "Sprites", so that a broken installation shows while loading and not in the middle of a game.
/// Throws an error that names the first one that is missing.
void CheckManifest(const Json& manifest);

}  // namespace Crownspire::Utils
