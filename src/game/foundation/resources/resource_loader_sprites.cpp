/*
 * Looks up pictures by joining atlas and sprite name into one path; flags and avatars each have a
 * fixed atlas.
 */
#include <fmt/core.h>

#include "base/text.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/variant_loader.h"

namespace Crownspire::Utils {
namespace {

constexpr std::string_view Flags = "flags";
constexpr std::string_view Avatars = "avatars";

}  // namespace

Sprite ResourceLoader::GetFlag(std::string_view name) {
  // Flag names are lower-cased, so the code "INT" finds "flags/int".
  return GetSprite(Flags, Strings::ToLower(name));
}

Sprite ResourceLoader::GetAvatar(std::string_view name, bool locked) {
  // The case is kept here, and a locked avatar is a separate picture: "CommonGuy1" becomes
  // "avatars/CommonGuy1_locked".
  return GetSprite(Avatars, fmt::format("{}{}", name, locked ? "_locked" : ""));
}

Sprite ResourceLoader::GetSprite(std::string_view atlas, std::string_view spriteName) {
  return Sprite::Find(fmt::format("{}/{}", atlas, spriteName));
}

void ResourceLoader::PrecacheAll() {
  if (!Application::Get().IsEditor) StartRoutine(Precache());
}

Routine ResourceLoader::Precache() {
  co_return;
}

}  // namespace Crownspire::Utils
