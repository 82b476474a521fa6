/*
 * Builds the grid as one polyline of screen points. Each grid line adds its two ends, and the
 * direction flips every time so that the joins run along the grid's border and not across tiles.
 */
#include "game/economy/field/grid_drawer.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/iso/iso_world.h"
#include "engine/iso/line_renderer.h"

namespace Crownspire::Locations {

GridDrawer::GridDrawer(IsoWorld& world) : World(&world) {}

void GridDrawer::Update() {
  if (Application::Get().IsEditor) UpdateGrid();
}

void GridDrawer::UpdateGrid() {
  auto& line = Object().GetOrAddComponent<LineRenderer>();
  line.SetColor(GridColor);
  line.Points.clear();

  bool backward = false;
  const auto addLine = [&](Vec3 start, Vec3 end) {
    line.Points.push_back(World->IsoToScreen(Pos + (backward ? end : start)));
    line.Points.push_back(World->IsoToScreen(Pos + (backward ? start : end)));
    backward = !backward;
  };
  const float width = std::rint(Size.X);
  const float depth = std::rint(Size.Y);
  // Both bounds are drawn: a width of 10 gives 11 lines, at x = 0 to 10.
  for (float x = 0; x <= width; ++x) addLine({x, 0, 0}, {x, depth, 0});
  for (float y = 0; y <= depth; ++y) addLine({0, y, 0}, {width, y, 0});
}

}  // namespace Crownspire::Locations
