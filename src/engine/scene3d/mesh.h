#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene3d/transform3d.h"

namespace Crownspire {

/// Something box-shaped that a `Camera3D` draws. Its object needs a `Transform3D`, whose scale sizes it.
class Mesh : public Component {
 public:
  /// Seen from outside, its corners run anticlockwise.
  struct Face {
    std::array<Vec3, 4> Corners;
    std::array<Vec2, 4> Uvs;
  };

  /// Those that are active, oldest first.
  static const std::vector<Mesh*>& All();

  /// None leaves it plain.
  Sprite Picture;
  Color Tint;

  virtual std::span<const Face> Faces() const = 0;
  /// Before scaling, about the origin.
  virtual Vec3 Extent() const = 0;
  virtual bool IsLit() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Front is +z, and right and left are as seen from the front: right is -x.
enum class BoxSide { Top, Bottom, Left, Right, Front, Back };

/// How a picture lies on one side of a box.
struct FaceTiling {
  /// The world lengths that the picture's whole width and height cover. Zero fits the picture to the face.
  Vec2 Scale;
  /// The point of the picture at the middle of the face, in fractions from its lower left corner.
  Vec2 Offset{0.5f, 0.5f};
  /// Unflipped, a picture reads from left to right from outside. On the top and bottom it runs along z, its height
  /// along x.
  bool Flip = false;
};

/// A lit cube of side 1 with a tiling for each side.
class BoxMesh : public Mesh {
 public:
  BoxMesh() { Build({1, 1, 1}); }

  /// Above zero, the picture's width covers this length on the upright sides whatever their tilings' scales, which then
  /// only tell how far an offset moves it.
  float SidePictureWidth = 0;

  FaceTiling& Tiling(BoxSide side) { return tilings_.at(static_cast<std::size_t>(side)); }
  const FaceTiling& Tiling(BoxSide side) const { return tilings_.at(static_cast<std::size_t>(side)); }
  /// Applies the tilings for the box's present scale. From then on the picture stretches with the box.
  void CreateMeshAndUVs();

  std::span<const Face> Faces() const override { return faces_; }
  Vec3 Extent() const override { return {1, 1, 1}; }
  bool IsLit() const override { return true; }

 private:
  void Build(Vec3 size);

  std::array<FaceTiling, 6> tilings_;
  std::array<Face, 6> faces_;
};

/// An unlit picture in its object's x-y plane, seen from both sides.
class FlatMesh : public Mesh {
 public:
  explicit FlatMesh(Vec2 size = {1, 1});

  std::span<const Face> Faces() const override { return faces_; }
  Vec3 Extent() const override { return {size_.X, size_.Y, 0}; }
  bool IsLit() const override { return false; }

 private:
  Vec2 size_;
  std::array<Face, 2> faces_;
};

}  // namespace Crownspire
