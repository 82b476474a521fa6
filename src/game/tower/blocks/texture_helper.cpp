/*
 * Works out which part of the atlas each face of a block shows, so that the pattern carries on
 * across a cut. The public methods choose the offsets; Map turns them into tilings for the six
 * faces and rebuilds the mesh.
 */
#include "game/tower/blocks/texture_helper.h"

#include "game/tower/settings/building_settings.h"

namespace Crownspire::Tower {
namespace {

/// The falling part lies a whole block's width from the part that stays.
float BeyondCut(float delta, float size) {
  // An axis without a cut stays at 0. On a block 3 wide, 0.6 becomes -2.4 and -0.6 becomes 2.4.
  return delta == 0 ? 0 : delta - std::copysign(size, delta);
}

}  // namespace

void TextureHelper::DrawBaseTextures(Vec3 size) {
  Map(size, {TopShare(), 1.5f * TopShare()}, 0.5f, 0.5f);
}

void TextureHelper::DrawBaseTextures() {
  DrawBaseTextures(Settings->StartSize);
}

void TextureHelper::AdjustTextures(const BoxMesh& moving, Vec3 delta, bool inverse) {
  const Vec3 size = Transform3D::Of(moving.Object()).Scale;
  if (inverse) delta = {BeyondCut(delta.X, size.X), 0, BeyondCut(delta.Z, size.Z)};
  // A part's centre lies half of delta from the block's. With size 3 and delta 0.6 the shift is
  // 0.1, so an offset of 0.5 becomes 0.4; for the falling part -2.4 gives 0.9, half a block
  // further on.
  const float shiftZ = 0.5f * delta.Z / size.Z;
  Map(size, moving.Tiling(BoxSide::Top).Offset - Vec2{shiftZ, 0.5f * TopShare() * delta.X / size.X},
      moving.Tiling(BoxSide::Left).Offset.X - shiftZ, moving.Tiling(BoxSide::Back).Offset.X - 0.5f * delta.X / size.Z);
}

void TextureHelper::Map(Vec3 size, Vec2 top, float alongZ, float alongX) {
  const float sideShare = static_cast<float>(SideTextureHeight) / AtlasSize.Y;
  const Vec2 sideScale{size.Z, size.Y / sideShare};
  // With the default sizes TopShare is 0.5 and sideShare about 0.044, which puts the middles of
  // the two strips at about 0.478 and 0.434, right below the top picture.
  const float upperStrip = TopShare() - 0.5f * sideShare;
  const float lowerStrip = TopShare() - 1.5f * sideShare;

  BoxMesh& box = *GetComponent<BoxMesh>();
  box.Tiling(BoxSide::Top) = box.Tiling(BoxSide::Bottom) = {{size.Z, size.X / TopShare()}, top};
  box.Tiling(BoxSide::Left) = {sideScale, {alongZ, lowerStrip}};
  box.Tiling(BoxSide::Right) = {sideScale, {alongZ, upperStrip}, true};
  box.Tiling(BoxSide::Back) = {sideScale, {alongX, upperStrip}};
  box.Tiling(BoxSide::Front) = {sideScale, {alongX, lowerStrip}, true};
  box.CreateMeshAndUVs();
}

}  // namespace Crownspire::Tower
