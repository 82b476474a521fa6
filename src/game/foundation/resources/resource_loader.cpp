#include "game/foundation/resources/resource_loader.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/assets/asset_bundle.h"

namespace Crownspire::Utils {
namespace {

struct Overrides : std::map<std::string, Json, std::less<>> {};

}  // namespace

Json ResourceLoader::ReadData(std::string_view resourceName) {
  const Overrides& overrides = RunState<Overrides>();
  if (const auto found = overrides.find(resourceName); found != overrides.end()) {
    return Json::Parse(found->second.Dump(), found->first);
  }
  const std::optional<AssetBundle> bundle = AssetBundle::Open("gamedata");
  const std::optional<std::string> text = bundle ? bundle->Read(fmt::format("{}.json", resourceName)) : std::nullopt;
  if (!text) throw JsonError(fmt::format("The data asset {} is missing", resourceName));
  return Json::Parse(*text, std::string(resourceName));
}

void ResourceLoader::OverrideData(std::string_view resourceName, Json data) {
  RunState<Overrides>()[std::string(resourceName)] = std::move(data);
}

Sprite ResourceLoader::GetFlag(std::string_view name) {
  return GetSprite("flags", Strings::ToLower(name));
}

Sprite ResourceLoader::GetAvatar(std::string_view name, bool locked) {
  return GetSprite("avatars", fmt::format("{}{}", name, locked ? "_locked" : ""));
}

Sprite ResourceLoader::GetSprite(std::string_view atlas, std::string_view spriteName) {
  return Sprite::Find(fmt::format("{}/{}", atlas, spriteName));
}

}  // namespace Crownspire::Utils
