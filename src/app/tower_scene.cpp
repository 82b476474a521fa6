/*
 * Builds the tower game from two trees: a root with the physics and the game's rules, and a canvas
 * with the backdrop, the camera and the screens. The backdrop's TowerBackground links them, as
 * both the game system and the camera keep a plain pointer to it.
 */
#include "app/scenes.h"
#include "engine/kit/kit.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "game/progression/tutorials/abstract_tutorial.h"
#include "game/tower/screens/tower_game_over_ui_system.h"
#include "game/tower/screens/tower_play_ui_system.h"
#include "game/tower/tower_game_system.h"
#include "game/tower/view/tower_background.h"
#include "game/tower/view/tower_camera.h"
#include "game/ui/developer/tower_debug_info.h"

namespace Crownspire {
namespace {

/// Framed for blocks 6.5 units wide: it starts where it would stand to follow the fourth.
Node Camera(Tower::TowerBackground& background) {
  const Node node("Camera");
  Transform3D& place = Transform3D::Of(node);
  place.Position = {0, 6, 0};
  place.Rotation = Quaternion::Euler({30, 45, 0});

  auto& lens = node.Object().AddComponent<Camera3D>();
  lens.OrthographicSize = 14.5f;
  lens.TowardLight = {-0.95f, 1, -0.25f};
  lens.Shade = Color::Hex(0xa8acdc);

  auto& camera = node.Object().AddComponent<Tower::TowerCamera>();
  camera.TargetViewportY = 0.42f;
  camera.CamSpeedY = 60;
  // Only a pointer is kept, so the background must live as long as the camera; both are children
  // of the same canvas.
  camera.Background = &background;
  return node;
}

}  // namespace

void BuildTowerScene() {
  // Made first, because the root and the camera below need its address.
  const Node backdrop = Kit::Backdrop("").Name("Background").With<Tower::TowerBackground>();
  auto& background = backdrop.Get<Tower::TowerBackground>();

  const Node root = Node("TowerRoot").With<Transform3D>().With<PhysicsWorld>().With<Tower::TowerGameSystem>();
  // Set before InScene, so that the system has its background when it comes up. The backdrop
  // itself enters the scene later, with the canvas.
  root.Get<Tower::TowerGameSystem>().Background = &background;
  root.InScene();

  Node("TowerCanvas")
      .Tag(Tutorials::AbstractTutorial::CanvasTag)
      .With<Canvas>()
      .Add({
          backdrop,
          Camera(background),
          Make<UI::TowerPlayUiSystem>("TowerPlay"),
          Make<UI::TowerGameOverUiSystem>("TowerGameOver"),
          Make<UI::TowerDebugInfo>("TowerDebugInfo"),
      })
      .InScene();
}

}  // namespace Crownspire
