/*
 * Builds the faces of boxes and flat pictures and keeps the list of enabled meshes. Box corners
 * stay those of a cube of side 1; the size passed to `Build` changes only the picture coordinates,
 * so they follow a new scale only after another `CreateMeshAndUVs`.
 */
#include "engine/scene3d/mesh.h"

namespace Crownspire {
namespace {

/// A side's directions, as seen from outside.
struct SideAxes {
  Vec3 Right;
  Vec3 Up;
  /// Against `Up` when the picture must lie as it does on the opposite side.
  float PictureUp = 1;
};

// Rows follow the order of `BoxSide`, whose values index the tilings.
constexpr std::array<SideAxes, 6> Sides = {{
    {{0, 0, 1}, {-1, 0, 0}, -1},
    {{0, 0, 1}, {1, 0, 0}},
    {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{1, 0, 0}, {0, 1, 0}},
}};

std::vector<Mesh*> activeMeshes;

Mesh::Face MakeFace(Vec3 center, Vec3 right, Vec3 up, Vec2 uvCenter, Vec2 uvSpan) {
  constexpr std::array<Vec2, 4> Square = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  Mesh::Face face;
  for (std::size_t corner = 0; corner < Square.size(); ++corner) {
    face.Corners[corner] = center + right * Square[corner].X + up * Square[corner].Y;
    face.Uvs[corner] = uvCenter + uvSpan * Square[corner];
  }
  return face;
}

}  // namespace

const std::vector<Mesh*>& Mesh::All() {
  return activeMeshes;
}

void Mesh::OnEnable() {
  activeMeshes.push_back(this);
}

void Mesh::OnDisable() {
  std::erase(activeMeshes, this);
}

void BoxMesh::CreateMeshAndUVs() {
  Build(Transform3D::Of(Object()).Scale);
}

void BoxMesh::Build(Vec3 size) {
  // How many pictures fit along a side: 300 long at scale 100 gives 3.
  const auto span = [size](Vec3 along, float scale) { return scale != 0 ? (along * size).Length() / scale : 1; };
  for (std::size_t side = 0; side < Sides.size(); ++side) {
    const auto& [right, up, pictureUp] = Sides[side];
    FaceTiling tiling = tilings_[side];
    if (SidePictureWidth > 0 && up.Y != 0) {
      // Keeps the shift in world units: offset 0.75 at scale 200 is 50 units, so at width 400 it
      // becomes 0.625.
      tiling.Offset.X = 0.5f + (tiling.Offset.X - 0.5f) * tiling.Scale.X / SidePictureWidth;
      tiling.Scale.X = SidePictureWidth;
    }
    const Vec2 uvSpan{span(right, tiling.Scale.X) * (tiling.Flip ? -1.0f : 1.0f), span(up, tiling.Scale.Y) * pictureUp};
    // The cross product points outward, half a side from the centre.
    faces_[side] = MakeFace(Cross(up, right) / 2, right, up, tiling.Offset, uvSpan);
  }
}

FlatMesh::FlatMesh(Vec2 size)
    : size_(size),
      faces_{MakeFace({}, {size.X, 0, 0}, {0, size.Y, 0}, {0.5f, 0.5f}, {1, 1}),
             MakeFace({}, {-size.X, 0, 0}, {0, size.Y, 0}, {0.5f, 0.5f}, {-1, 1})} {}

}  // namespace Crownspire
