/*
 * Lets a developer type a tile width and see the city's field at that size. Start remembers the
 * original tile size; ChangeGridSize then rescales the world, the grid, the buildings and the
 * background together, always from that original. The two icon buttons switch the background and
 * the grid on or off.
 */
#include "game/ui/developer/location_debug.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "engine/iso/iso_world.h"
#include "engine/iso/sprite_renderer.h"
#include "engine/kit/kit.h"
#include "game/economy/buildings/simple_building.h"
#include "game/economy/field/field.h"
#include "game/economy/field/grid_drawer.h"

namespace Crownspire::UI {
namespace {

using Locations::Field;

Ref<Locations::GridDrawer> Grid() {
  return GameObject::FindComponent<Locations::GridDrawer>(true);
}

GameObject& Background() {
  return Field::Instance()->Background->Object();
}

}  // namespace

void LocationDebug::Layout(Node root) {
  using namespace Kit;
  root.Row({
      Kit::Field("GridSize", "", 4).Grow().Bind(sizeInput_),
      IconButton("Background", "icons/map", Colors::Violet).OnClick([] {
        ToggleBackground(!Background().IsActiveSelf());
      }),
      IconButton("Grid", "icons/move", Colors::Violet).OnClick([] { ToggleGrid(!Grid()->Object().IsActiveSelf()); }),
  });
  root.Gap(Sizes::Gap).Padding(Sizes::Margin).Dock(At::Top).Fill(Colors::Glass).Hidden();
  sizeInput_->EditEnded.Connect(this, [this](const std::string& text) { ChangeGridSize(text); });
}

void LocationDebug::Start() {
  // Has to be read before the first change, since every later scale is measured against it.
  baseSize_ = Field::Instance()->World->TileSize;
  sizeInput_->SetText(fmt::format("{}", baseSize_.X));
}

void LocationDebug::ChangeGridSize(std::string_view sizeString) {
  // Text that isn't a number becomes 0 and is refused below with the negatives.
  const std::int64_t size = ParseInt(sizeString).value_or(0);
  if (size <= 0) return;
  // With a base width of 200, typing 300 gives 1.5, and typing 100 after that gives 0.5, not a
  // third of the current size.
  const float scale = static_cast<float>(size) / baseSize_.X;
  IsoWorld& world = *Field::Instance()->World;
  // Set before the grid and buildings are refitted to it.
  world.TileSize = baseSize_ * scale;
  Grid()->UpdateGrid();
  for (auto* building : world.Object().GetComponentsInChildren<Locations::SimpleBuilding>())
    building->FitSpriteToGrid();
  Background().Transform().Scale = {scale, scale};
}

void LocationDebug::ToggleBackground(bool value) {
  Background().SetActive(value);
}

void LocationDebug::ToggleGrid(bool value) {
  Grid()->Object().SetActive(value);
}

}  // namespace Crownspire::UI
