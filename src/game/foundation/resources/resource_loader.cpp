#include "game/foundation/resources/resource_loader.h"

#include <fmt/core.h>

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

}  // namespace Crownspire::Utils
