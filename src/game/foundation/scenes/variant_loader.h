#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Utils {

/// The first scene's manager: it picks the sprites that suit the screen, loads the bundles and opens the main menu.
class VariantLoader final : public PersistentSingleton<VariantLoader> {
 public:
  static constexpr char V100[] = "v100";
  static constexpr char V50[] = "v50";
  static constexpr char V25[] = "v25";

  /// The variant in use; `V100` until the loading starts.
  static const std::string& Variant();
  static std::string GetSuitableVariant();
  static std::string GetSuitableVariant(Vec2 screenPixels);

  /// Makes this variant's sprites the ones that names are found in, with the smaller variants' behind them for pictures
  /// that the graphics driver can't take whole. Throws when its bundle can't be read.
  static void UseSprites(const std::string& variant);

  /// Loads everything, with this variant's sprites.
  void LoadVariant(const std::string& variant);

 private:
  void Start() override { LoadVariant(GetSuitableVariant()); }
  Routine Load();

  RoutineHandle loading_;
};

}  // namespace Crownspire::Utils
