#pragma once

#include "engine/scene3d/mesh.h"

namespace Crownspire::Tower {

struct BuildingSettings;

/// Lays a block atlas on its object's box: the top face in the upper part, and two side strips below it.
class TextureHelper : public Component {
 public:
  explicit TextureHelper(const BuildingSettings& settings) : Settings(&settings) {}

  const BuildingSettings* Settings;
  /// The atlas as it was designed. Only the proportions count, so every resolution of it maps alike.
  Vec2 AtlasSize{1024, 2048};
  int TopTextureHeight = 1024;
  int SideTextureHeight = 90;

  /// Maps the atlas as it lies on a whole block of that size.
  void DrawBaseTextures(Vec3 size);
  void DrawBaseTextures();
  /// Continues the pattern of a block that came down `delta` off the tower, on the part that stays or, if `inverse`,
  /// on the part that falls.
  void AdjustTextures(const BoxMesh& moving, Vec3 delta, bool inverse);

 private:
  /// Takes the top's offset, and those of the sides that run along z and along x.
  void Map(Vec3 size, Vec2 top, float alongZ, float alongX);
  float TopShare() const { return static_cast<float>(TopTextureHeight) / AtlasSize.Y; }
};

}  // namespace Crownspire::Tower
