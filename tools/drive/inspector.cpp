/*
 * Walks the active objects of the canvases in draw order and judges them by opacity, clipping and
 * a hit test. Searches reverse that order, so that the topmost match comes first, and the player's
 * taps and waits rest on them. Nothing is kept between calls, so a rectangle or pointer is good
 * only until a frame changes the tree. Rectangles are in canvas units with y upward; ToPixel turns
 * them into window pixels with y downward.
 */
#include "drive/inspector.h"

#include <fmt/core.h>

#include "base/text.h"
#include "engine/render/display.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Crownspire::Drive {
namespace {

// An inactive object drops its whole subtree. A parent goes in before its children, which the draw
// order relies on.
void Collect(GameObject& object, std::vector<GameObject*>& objects) {
  if (!object.IsActiveSelf()) return;
  objects.push_back(&object);
  for (GameObject* child : object.Children()) Collect(*child, objects);
}

/// In the order in which they are drawn.
std::vector<GameObject*> ActiveObjects() {
  std::vector<GameObject*> objects;
  for (const Canvas* canvas : Canvas::All()) Collect(canvas->Object(), objects);
  return objects;
}

// Climbs from the object and strikes names off the end as they are met, so levels in between may
// be skipped. For Panel/Close, a Close in a Row in a Panel strikes Close, passes Row, strikes
// Panel and matches. The list is taken by value because it is used up, and it must hold at least
// one name.
bool Matches(const GameObject& object, std::vector<std::string> names) {
  if (object.Name() != names.back()) return false;
  for (const GameObject* above = &object; above != nullptr && !names.empty(); above = above->Parent()) {
    if (above->Name() == names.back()) names.pop_back();
  }
  return names.empty();
}

std::string Describe(GameObject& object) {
  const Rect rect = VisibleRect(object);
  // The top left corner in pixels is the smallest x with the largest y, since y points up on the
  // canvas. Taking the opposite corner the same way keeps width and height positive.
  const Vec2 corner = ToPixel({rect.Min.X, rect.Max.Y});
  const Vec2 size = ToPixel({rect.Max.X, rect.Min.Y}) - corner;
  std::string line = fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", object.Name(), corner.X, corner.Y, size.X, size.Y);
  if (auto* text = object.GetComponent<Text>())
    line += fmt::format(" \"{}\"{}", text->GetText(), text->IsCut() ? " CUT" : "");
  if (const auto* button = object.GetComponent<Button>()) {
    // Being covered is reported first, so a disabled button under a popup reads as covered.
    line += !IsReachable(object) ? " covered" : button->IsInteractable() ? " takes taps" : " disabled";
  }
  return line;
}

}  // namespace

float Opacity(const GameObject& object) {
  float opacity = object.IsActiveInTree() ? 1 : 0;
  for (const GameObject* above = &object; above != nullptr; above = above->Parent()) {
    // Nested groups multiply: two groups at 0.5 leave 0.25, and a single one at 0 hides all below
    // it.
    if (const CanvasGroup* group = above->Transform().AsDrawn().Group) opacity *= group->Alpha;
  }
  return opacity;
}

Rect VisibleRect(const GameObject& object) {
  Rect rect = object.Transform().WorldRect().Intersection(CanvasRect);
  // Starts at the parent, because an object that clips its children doesn't clip itself.
  for (const GameObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (above->Transform().ClipsChildren) rect = rect.Intersection(above->Transform().WorldRect());
  }
  return rect;
}

bool IsVisible(const GameObject& object) {
  // A mere holder has no size of its own, and still counts where it stands on the screen.
  const Rect rect = VisibleRect(object);
  return Opacity(object) > 0 && (object.Transform().Size() == Vec2{} ? rect.Size() == Vec2{} : !rect.IsEmpty());
}

bool IsReachable(const GameObject& object) {
  // Tests the centre of the visible part, not of the whole rectangle, so an object half scrolled
  // out of a list is judged by what still shows. A hit on something inside the object, such as a
  // button's label, counts as a hit on the object.
  const GameObject* hit = Canvas::HitTest(VisibleRect(object).Center());
  if (hit != nullptr && hit->IsInside(object)) return true;
  // What doesn't stop touches itself, such as a label or a building, only needs nothing to lie over it.
  return !object.Transform().BlocksInput && (hit == nullptr || object.IsInside(*hit));
}

std::vector<GameObject*> FindActive(std::string_view path) {
  const std::vector<std::string> names = Strings::Split(path, '/');
  std::vector<GameObject*> found = ActiveObjects();
  std::erase_if(found,
                [&](const GameObject* object) { return object->Name() != names.back() || !Matches(*object, names); });
  std::ranges::reverse(found);
  return found;
}

GameObject* FindVisible(std::string_view path) {
  // The first visible but covered match is kept as a fallback, which lets Tap tell "covered" from
  // "not on the screen".
  GameObject* covered = nullptr;
  for (GameObject* object : FindActive(path)) {
    if (!IsVisible(*object)) continue;
    if (IsReachable(*object)) return object;
    if (covered == nullptr) covered = object;
  }
  return covered;
}

std::vector<std::string> TextsOf(const GameObject& object) {
  std::vector<std::string> texts;
  for (const Text* text : object.GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
  return texts;
}

std::vector<std::string> CutTexts() {
  std::vector<std::string> texts;
  for (const GameObject* object : ActiveObjects()) {
    auto* text = object->GetComponent<Text>();
    if (text != nullptr && IsVisible(*object) && text->IsCut()) texts.push_back(text->GetText());
  }
  return texts;
}

std::string DescribeScreen() {
  std::string lines;
  for (GameObject* object : ActiveObjects()) {
    if ((object->Name().empty() && object->GetComponent<Text>() == nullptr) || !IsVisible(*object)) continue;
    // Indents by one blank for each named ancestor. Nameless ones add nothing, as they may have no
    // line of their own.
    for (const GameObject* above = object->Parent(); above != nullptr; above = above->Parent()) {
      if (!above->Name().empty()) lines += ' ';
    }
    lines += Describe(*object) + '\n';
  }
  return lines;
}

// The canvas has its origin in the middle. On a 540x960 screen, pixel (270, 480) becomes (0, 0),
// and pixel (0, 0) becomes the top left corner at minus half the width and plus half the height.
Vec2 ToCanvas(Vec2 pixel) {
  const Vec2 size = Display::PixelSize();
  return Vec2{pixel.X / size.X - 0.5f, 0.5f - pixel.Y / size.Y} * CanvasSize;
}

Vec2 ToPixel(Vec2 point) {
  return Vec2{point.X / CanvasSize.X + 0.5f, 0.5f - point.Y / CanvasSize.Y} * Display::PixelSize();
}

}  // namespace Crownspire::Drive
