/*
 * Draws the canvases and finds the object under a point. Both walk the object trees below the
 * canvases that `All` lays out and sorts, drawing from back to front and hit testing in the
 * opposite order, so that a touch reaches what was painted last. Transforms, clip and opacity pass
 * down the tree as arguments.
 */
#include "engine/ui/canvas.h"

#include "base/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Crownspire {
namespace {

/// Lips, shadows and outlines reach this far beyond their rectangles.
constexpr float Overhang = 32;

void DrawTree(DrawList& list, const GameObject& object, const Affine& parent, Rect clip, float alpha) {
  const RectTransform& transform = object.Transform();
  const RectTransform::Drawn& drawn = transform.AsDrawn();
  if (drawn.Group != nullptr) alpha *= drawn.Group->Alpha;
  // Opacity multiplies down the tree, so nothing below can show either.
  if (alpha <= 0) return;

  const Affine toCanvas = parent * transform.ToParent();
  // The negative inset grows the bounds, so an object just outside the clip still draws its
  // shadow. Children are visited even if this test fails, as they may lie elsewhere.
  if (!drawn.Graphics.empty() &&
      !toCanvas.Bounds(drawn.Local).Inset(Insets::All(-Overhang)).Intersection(clip).IsEmpty()) {
    list.SetState(toCanvas, clip, alpha);
    for (Graphic* graphic : drawn.Graphics) {
      if (graphic->IsEnabled() && graphic->GetColor().A > 0) graphic->Draw(list, drawn.Local);
    }
  }
  // Narrowed only after the object's own graphics, which may overhang. A turned object clips to
  // its upright bounds.
  if (transform.ClipsChildren) clip = clip.Intersection(toCanvas.Bounds(drawn.Local));
  if (clip.IsEmpty()) return;
  for (const GameObject* child : object.Children()) {
    if (child->IsActiveSelf()) DrawTree(list, *child, toCanvas, clip, alpha);
  }
}

GameObject* HitTree(GameObject& object, Vec2 pointInParent) {
  const RectTransform& transform = object.Transform();
  const RectTransform::Drawn& drawn = transform.AsDrawn();
  // A group that receives no input lets touches through to what lies beneath its whole subtree.
  // Opacity plays no part here.
  if (!object.IsActiveSelf() || (drawn.Group != nullptr && !drawn.Group->ReceivesInput)) return nullptr;

  const Vec2 point = transform.ToParent().Undo(pointInParent);
  const bool inside = drawn.Local.Contains(point);
  if (transform.ClipsChildren && !inside) return nullptr;
  for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
    if (GameObject* hit = HitTree(**child, point)) return hit;
  }
  // Reached only when no child was hit, as children lie above their parent.
  return transform.BlocksInput && inside ? &object : nullptr;
}

}  // namespace

void Canvas::Awake() {
  Transform().SetAnchors({0, 0}, {1, 1});
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> canvases;
  for (const GameObject* root : GameObject::Root().Children()) {
    auto* canvas = root->IsActiveSelf() ? root->GetComponent<Canvas>() : nullptr;
    if (canvas == nullptr) continue;
    // Drawing and hit testing both rely on a finished layout.
    canvas->Transform().EnsureLayout();
    canvases.push_back(canvas);
  }
  // Canvases of equal order keep their order under the root.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder_);
  return canvases;
}

void Canvas::DrawAll(DrawList& list, int maxSortOrder) {
  for (const Canvas* canvas : All()) {
    if (canvas->sortOrder_ > maxSortOrder) break;
    Log::Guarded("drawing", [&] { DrawTree(list, canvas->Object(), {}, CanvasRect, 1); });
  }
}

GameObject* Canvas::HitTest(Vec2 point) {
  if (!CanvasRect.Contains(point)) return nullptr;
  const std::vector<Canvas*> canvases = All();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (GameObject* hit = HitTree((*canvas)->Object(), point)) return hit;
  }
  return nullptr;
}

}  // namespace Crownspire
