#pragma once

#include <vector>

#include "engine/core/scene_singleton.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace Crownspire {
struct Finger;
class IsoObject;
}  // namespace Crownspire

namespace Crownspire::Locations {

class Field;
class IBuilding;
class UserBuilding;

/// Lets the player drag a building to a free spot of the field. Dropping one that isn't built starts its construction.
class FieldEditor : public SceneSingleton<FieldEditor> {
 public:
  /// Where a move starts when the building is out of sight.
  static constexpr Vec3 BuildingStartPos{-7, -11, 0};
  static constexpr float FadeTime = 0.3f;

  /// `gridSprite` is shown during a move, with the grid of free tiles right above it.
  FieldEditor(Field& field, GameObject& gridSprite);

  Color GreenColor{0, 1, 0, 1};
  Color BadPositionColor{1, 0, 0, 1};

  /// Does nothing while another move runs, or for a decoration. With `instantBuild`, workers finish it for gems.
  void StartMove(IBuilding* building, bool instantBuild = false);
  /// A drop on a bad spot takes the building back to where the move began, and the move goes on.
  void CompleteMove(bool forceCancel);
  /// None while no move runs.
  UserBuilding* SelectedBuilding() const { return selectedBuilding_.Get(); }
  /// Whether the building of the running move could be dropped where it is.
  bool IsOnGoodSpot() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;
  void Update() override;

  void OnFingerDown(const Finger& finger);
  void OnFingerSet(const Finger& finger);
  void OnFingerUp(const Finger& finger);

  void CreateGridWorld();
  void ShowGrid(bool shown);
  void RepaintGrid();
  void FadeBuildings(float alpha, const UserBuilding& leftOut);
  void MoveTo(Vec3 position);

  Ref<Field> field_;
  Ref<GameObject> gridSprite_;
  Ref<GameObject> gridWorld_;
  std::vector<IsoObject*> gridTiles_;
  std::vector<Tween> fadeTweens_;

  Ref<UserBuilding> selectedBuilding_;
  bool instantBuild_ = false;
  /// Where the move began.
  Vec3 pickPosition_;
  /// Whether the finger holds the building, and how far from its corner.
  bool picked_ = false;
  Vec3 pickDelta_;
};

}  // namespace Crownspire::Locations
