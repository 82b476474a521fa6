/*
 * Projects meshes onto the canvas without perspective and draws them as flat faces. `Draw` leaves
 * out meshes that can't be seen, has `BackToFront` order the rest by their boxes, and passes each
 * to `DrawMesh`, which drops faces turned away. A `Lens` is built from the camera's current pose
 * for each drawing or conversion, so a moved camera takes effect at once.
 */
#include "engine/scene3d/camera3d.h"

#include "engine/render/draw_list.h"
#include "engine/scene3d/draw_order.h"
#include "engine/scene3d/mesh.h"

namespace Crownspire {
namespace {

/// The camera's projection as it stands in one frame.
class Lens {
 public:
  explicit Lens(const Camera3D& camera) {
    const Pose pose = Transform3D::Of(camera.Object()).World();
    // Canvas units per world unit: a canvas 1000 high with an `OrthographicSize` of 5 gives 100.
    // The axes carry this factor, so `Project` needs only two dot products. The size must not be
    // 0.
    const float zoom = CanvasSize.Y / 2 / camera.OrthographicSize;
    eye_ = pose.Position;
    right_ = pose.Rotation.Turn({zoom, 0, 0});
    up_ = pose.Rotation.Turn({0, zoom, 0});
  }

  Vec2 Project(Vec3 point) const { return {Dot(point - eye_, right_), Dot(point - eye_, up_)}; }

  Rect Bounds(const Pose& box) const {
    Vec2 reach;
    for (const Vec3 axis : {Vec3{0.5f, 0, 0}, Vec3{0, 0.5f, 0}, Vec3{0, 0, 0.5f}}) {
      const Vec3 half = box.Rotation.Turn(axis * box.Scale);
      // Adding the absolute reach of the three half axes finds the farthest corner without
      // visiting all eight. A square of side 2 turned by 45 degrees reaches 0.71 + 0.71 = 1.41.
      reach += {std::abs(Dot(half, right_)), std::abs(Dot(half, up_))};
    }
    return {Project(box.Position) - reach, Project(box.Position) + reach};
  }

 private:
  Vec3 eye_;
  Vec3 right_;
  Vec3 up_;
};

/// Positive when the corners of the parallelogram run anticlockwise.
float SignedArea(Vec2 first, Vec2 second, Vec2 last) {
  return (second.X - first.X) * (last.Y - first.Y) - (second.Y - first.Y) * (last.X - first.X);
}

Color Lighting(const Camera3D& camera, const Pose& pose, const Mesh::Face& face) {
  // The order of the edges sets the normal's direction: with edge 0 to 1 along X and edge 0 to 3
  // along Y it points to -Z. Swapped, lit and shaded sides would trade places.
  const Vec3 normal = Cross(face.Corners[3] - face.Corners[0], face.Corners[1] - face.Corners[0]);
  const float light = Dot(pose.Rotation.Turn(normal / normal.Length()), camera.TowardLight);
  return Lerp(camera.Shade, Color(), std::clamp(light, 0.0f, 1.0f));
}

void DrawMesh(DrawList& list, const Camera3D& camera, const Lens& lens, const Mesh& mesh) {
  const Pose pose = Transform3D::Of(mesh.Object()).World();
  std::vector<std::pair<std::array<DrawList::FaceCorner, 4>, Color>> seen;
  // One sharpness for all faces keeps them in one batch.
  float pictureArea = 0;
  for (const Mesh::Face& face : mesh.Faces()) {
    std::array<DrawList::FaceCorner, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
      corners[index] = {lens.Project(pose.Apply(face.Corners[index])), face.Uvs[index]};
    }
    const float area = SignedArea(corners[0].Position, corners[1].Position, corners[3].Position);
    // Drops faces seen from behind or edge on, and also an area that is not a number.
    if (!(area > 0)) continue;
    // The canvas area that the whole picture would cover: a face of 50 by 50 showing a sixteenth
    // of it gives 40000, a side of 200. The largest is known only after all faces, so drawing
    // waits until then.
    pictureArea = std::max(pictureArea, area / std::abs(SignedArea(face.Uvs[0], face.Uvs[1], face.Uvs[3])));
    seen.emplace_back(corners, mesh.IsLit() ? mesh.Tint * Lighting(camera, pose, face) : mesh.Tint);
  }
  for (const auto& [corners, color] : seen) list.AddFace(mesh.Picture, corners, std::sqrt(pictureArea), color);
}

}  // namespace

void Camera3D::Awake() {
  Transform().SetAnchors({0, 0}, {1, 1});
}

Vec2 Camera3D::WorldToCanvas(Vec3 point) const {
  return Lens(*this).Project(point);
}

Vec2 Camera3D::WorldToViewport(Vec3 point) const {
  const Vec2 onCanvas = WorldToCanvas(point);
  // The canvas's middle becomes (0.5, 0.5) and its lower left corner (0, 0).
  return {onCanvas.X / CanvasSize.X + 0.5f, onCanvas.Y / CanvasSize.Y + 0.5f};
}

void Camera3D::Draw(DrawList& list, const Rect& /*rect*/) {
  const Lens lens(*this);
  std::vector<const Mesh*> meshes;
  std::vector<SeenBox> boxes;
  for (const Mesh* mesh : Mesh::All()) {
    Pose box = Transform3D::Of(mesh->Object()).World();
    box.Scale = box.Scale * mesh->Extent();
    const Rect bounds = lens.Bounds(box);
    if (mesh->Tint.A <= 0 || bounds.Intersection(CanvasRect).IsEmpty()) continue;
    // Both lists must grow together, as the indexes from `BackToFront` refer to `boxes` but are
    // used on `meshes`.
    meshes.push_back(mesh);
    boxes.push_back({box, bounds});
  }
  for (const std::size_t index : BackToFront(boxes, Transform3D::Of(Object()).Forward())) {
    DrawMesh(list, *this, lens, *meshes[index]);
  }
}

}  // namespace Crownspire
