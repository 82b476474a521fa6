#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/render/sprite.h"
#include "game/foundation/run_state.h"

namespace Crownspire::Utils {

/// Gives the game its data assets and its pictures by name. What it has read lasts for the run, restarts included.
class ResourceLoader {
 public:
  /// The country code for a player whose country is unknown.
  static constexpr char InternationalFlagCode[] = "INT";

  /// The asset NAME.json of the game data, read once through `T::FromJson`. Never null: a missing or malformed asset
  /// throws a `JsonError` that names it and the field. It needs no runtime, so tools can use it too.
  template <class T>
  static const T* GetData(std::string_view resourceName) {
    std::shared_ptr<const T>& asset = RunState<Assets<T>>().ByName[std::string(resourceName)];
    if (!asset) asset = std::make_shared<const T>(T::FromJson(ReadData(resourceName)));
    return asset.get();
  }

  /// Reads an asset anew, without keeping it.
  static Json ReadData(std::string_view resourceName);
  /// Makes this run read `data` in place of the shipped asset. Call it before the asset is first used.
  static void OverrideData(std::string_view resourceName, Json data);

  /// Reads the flags and avatars over the next frames, since a list shows dozens of them at once.
  static void PrecacheAll();

  /// These give none for an unknown name. They only look into the bundle's index, so they need no cache.
  static Sprite GetFlag(std::string_view name);
  static Sprite GetAvatar(std::string_view name, bool locked = false);
  /// An atlas is a folder of pictures, such as "icons".
  static Sprite GetSprite(std::string_view atlas, std::string_view spriteName);

 private:
  template <class T>
  struct Assets {
    std::map<std::string, std::shared_ptr<const T>> ByName;
  };
};

}  // namespace Crownspire::Utils
