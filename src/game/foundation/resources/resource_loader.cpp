/*
 * Finds data assets and sprites by name. ReadData prefers an override of this run to the shipped
 * "gamedata" bundle, and GetData in the header builds and caches typed objects from its result.
 * Sprites are looked up as "atlas/name", and a short-lived component reads the flags and avatars
 * ahead over several frames.
 */
#include "game/foundation/resources/resource_loader.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/render/read_ahead.h"

namespace Crownspire::Utils {
namespace {

constexpr char FlagsAtlas[] = "flags";
constexpr char AvatarsAtlas[] = "avatars";

// A type of its own, because RunState keeps one object per type and a plain map could be shared
// with other code by accident. std::less<> allows lookup by string_view without building a string.
struct Overrides : std::map<std::string, Json, std::less<>> {};

/// Lives until it has read its pictures.
class Precacher final : public Component {
  static constexpr const char* Atlases[] = {FlagsAtlas, AvatarsAtlas};
  static constexpr int FilesPerFrame = 8;

  void Start() override { StartRoutine(Precache()); }

  Routine Precache() {
    int count = 0;
    for (const char* atlas : Atlases) {
      for (const Sprite& sprite : SpritesIn(atlas)) {
        // The count runs on across both atlases. With 20 sprites it waits before numbers 0, 8 and
        // 16, which gives frames of 8, 8 and 4 reads.
        if (count++ % FilesPerFrame == 0) co_await NextFrame{};
        ReadAhead(sprite);
      }
    }
    Object().Destroy();
  }
};

}  // namespace

Json ResourceLoader::ReadData(std::string_view resourceName) {
  const Overrides& overrides = RunState<Overrides>();
  if (const auto found = overrides.find(resourceName); found != overrides.end()) {
    return Json::Parse(found->second.Dump(), found->first);
  }
  const std::optional<AssetBundle> bundle = AssetBundle::Open("gamedata");
  const std::optional<std::string> text = bundle ? bundle->Read(fmt::format("{}.json", resourceName)) : std::nullopt;
  // A bundle that can't be opened and an asset that isn't in it end in the same error.
  if (!text) throw JsonError(fmt::format("The data asset {} is missing", resourceName));
  return Json::Parse(*text, std::string(resourceName));
}

void ResourceLoader::OverrideData(std::string_view resourceName, Json data) {
  // Replaces an earlier override of the same name. Objects that GetData has already built are not
  // touched.
  RunState<Overrides>()[std::string(resourceName)] = std::move(data);
}

void ResourceLoader::PrecacheAll() {
  if (Application::Get().IsEditor) return;
  // Kept across scenes so that a scene change doesn't cut the reading short.
  GameObject::Create("Precacher").AddComponent<Precacher>().Object().KeepAcrossScenes();
}

Sprite ResourceLoader::GetFlag(std::string_view name) {
  return GetSprite(FlagsAtlas, Strings::ToLower(name));
}

Sprite ResourceLoader::GetAvatar(std::string_view name, bool locked) {
  return GetSprite(AvatarsAtlas, fmt::format("{}{}", name, locked ? "_locked" : ""));
}

Sprite ResourceLoader::GetSprite(std::string_view atlas, std::string_view spriteName) {
  return Sprite::Find(fmt::format("{}/{}", atlas, spriteName));
}

}  // namespace Crownspire::Utils
