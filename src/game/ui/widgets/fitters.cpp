/*
 * Fits sizes to what is measured at run time: the gap of a row, the size of a frame and the corner
 * radius of a box.
 */
#include "game/ui/widgets/fitters.h"

#include "engine/render/display.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/shapes.h"

namespace Crownspire::UI {

void HorizontalExpand::Update() {
  // One child would mean a division by 0 in UpdateView; the flag stays set until a second child
  // comes.
  if (Object().ChildCount() < 2) return;
  const float width = Display::PixelSize().X;
  const bool resized = std::exchange(screenWidth_, width) != width;
  if (std::exchange(needUpdate_, false) || resized) UpdateView();
}

void HorizontalExpand::UpdateView() {
  const auto count = static_cast<float>(Object().ChildCount());
  const float childWidth = Object().Child(0).Transform().Measure(CanvasSize.X).X;
  // At width 1000 with four children of 160 the gap is (1000 - 640) / 3 = 120.
  float spacing = (Transform().Size().X - childWidth * count) / (count - 1);
  if (maxSpacing_ > 0) spacing = std::min(spacing, maxSpacing_);
  // The least spacing is applied last, so it wins over the limit and over the negative result of
  // children that are too wide.
  Ref<LayoutGroup>(GetComponent<LayoutGroup>())->Gap = std::max(spacing, minSpacing_);
  Transform().InvalidateLayout();
}

void ContentFitter::Fit() {
  if (!Content) Content = &Object().Child(0);
  Transform().SetSize(Content->Transform().Size() + padding_.Total());
}

void RoundFitToHeight::Awake() {
  Object().GetOrAddComponent<Box>().Radius = Transform().Size().Y;
}

}  // namespace Crownspire::UI
