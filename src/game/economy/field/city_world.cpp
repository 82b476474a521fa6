/*
 * Puts together the object tree of one city's view: background, swings, veil, field with its
 * editor, grid lines and traffic. The root is created detached and gets its place in the scene
 * only when all parts are set up. The field is given the background to repaint on Load, and the
 * editor is given the veil to show during a move.
 */
#include "game/economy/field/city_world.h"

#include <stdexcept>

#include "engine/iso/iso_world.h"
#include "engine/iso/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shapes.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/field/fisherman_animation.h"
#include "game/economy/field/grid_drawer.h"
#include "game/economy/field/iso_spawner.h"
#include "game/economy/field/walker.h"
#include "game/economy/find_by_name.h"

namespace Crownspire::Locations {
namespace {

constexpr Color VeilColor = Color::Hex(0x26305a, 0.35f);
constexpr Color FreeTileColor = Color::Hex(0x7dff8e, 0.6f);
constexpr Color BadSpotColor = Color::Hex(0xff6672);

void AddSwings(GameObject& root, const CityArt& art) {
  for (const SwingArt& swing : art.Swings) {
    // The swings hang under the root and not under the field, so Field::ClearField, which destroys
    // the field's children, leaves them alone.
    GameObject& object = SpriteRenderer::Create("Fisherman", root, Sprite::Find(swing.Sprite)).Object();
    object.Transform().Position = swing.CanvasPosition;
    object.AddComponent<FishermanAnimation>();
  }
}

/// Dims the ground during a move, so that the free tiles stand out.
GameObject& AddVeil(GameObject& root) {
  // Created after the background and before the field. FieldEditor later puts its own grid
  // directly after this object and shows and hides the two together.
  GameObject& veil = GameObject::Create("GridSprite", root);
  veil.Transform().SetSize(CanvasSize);
  veil.AddComponent<Box>().SetColor(VeilColor);
  return veil;
}

/// Hidden until a developer's panel shows it.
void AddGridLines(GameObject& root, IsoWorld& world, const CityArt& art) {
  GameObject& object = GameObject::Create("GridDrawer", root);
  object.SetSiblingIndex(world.Object().SiblingIndex());
  object.SetActive(false);
  auto& drawer = object.AddComponent<GridDrawer>(world);
  // The count of rows serves for both sides, so the lines fit a square map: 20 rows give 20 by 20
  // tiles.
  const auto side = static_cast<float>(art.Map.size());
  drawer.Pos = {Catalog::Shipped().MapMin.X, Catalog::Shipped().MapMin.Y, 0};
  drawer.Size = {side, side, 0};
}

void AddTraffic(GameObject& root, const CityArt& art) {
  GameObject& traffic = GameObject::Create("Traffic", root);
  for (const TrafficLane& lane : art.Spawners) {
    // Each lane gets a spawner of its own, with its own paths, speed and timing, all on one
    // object.
    auto& spawner = traffic.AddComponent<IsoSpawner>();
    spawner.Paths = lane.Paths;
    spawner.Speed = lane.Speed;
    spawner.TimeBetweenSpawn = lane.TimeBetweenSpawn;
    for (const std::string& name : lane.Walkers) {
      const WalkerArt* walker = FindByName(art.Walkers, name);
      // Names are resolved while the city is built, so an unknown walker stops the building
      // instead of turning up at some later spawn.
      if (walker == nullptr) throw std::invalid_argument(art.Name + " has no walker " + name);
      // The lambda keeps a pointer into the city's art, which must therefore outlive the spawner.
      spawner.ObjectsForSpawn.push_back([walker]() -> GameObject& { return Walker::Create(*walker); });
    }
  }
}

}  // namespace

GameObject& BuildCityWorld(const LocationInfo& city) {
  GameObject& root = GameObject::CreateDetached("City");
  root.AddComponent<Canvas>(Canvas::SceneOrder - 1);
  auto& background = SpriteRenderer::Create("Background", root, Sprite::Find(city.LocationBackground));
  AddSwings(root, *city.Art);
  GameObject& veil = AddVeil(root);

  GameObject& ground = GameObject::Create("Field", root);
  ground.Transform().Position = Catalog::Shipped().Origin;
  auto& world = ground.AddComponent<IsoWorld>(Catalog::Shipped().TileSize);
  auto& editor = ground.AddComponent<FieldEditor>(ground.AddComponent<Field>(world, background), veil);
  // FieldEditor::Awake paints its tiles with GreenColor, so the colours must be set before it
  // runs.
  editor.GreenColor = FreeTileColor;
  editor.BadPositionColor = BadSpotColor;

  AddGridLines(root, world, *city.Art);
  AddTraffic(root, *city.Art);
  root.SetParent(nullptr);
  return root;
}

}  // namespace Crownspire::Locations
