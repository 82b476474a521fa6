/*
 * Checks each file and then each sprite that a manifest lists, and fails on the manifest entry
 * itself, so the error points to where the name stands.
 */
#include "game/foundation/scenes/bundle_manifest.h"

#include "base/files.h"
#include "engine/render/sprite.h"

namespace Crownspire::Utils {

void CheckManifest(const Json& manifest) {
  for (const Json& file : manifest["Files"].Items()) {
    if (!Files::Exists(Files::AssetFolder() + "/" + file.AsString())) file.Fail("names the missing " + file.AsString());
  }
  for (const Json& sprite : manifest["Sprites"].Items()) {
    if (!Sprite::Find(sprite.AsString())) sprite.Fail("names the missing " + sprite.AsString());
  }
}

}  // namespace Crownspire::Utils
