#pragma once

#include "engine/core/component.h"

namespace Crownspire {

class DrawList;

/// Makes a root object and all below it visible and touchable. Canvases lie above one another by sort order.
class Canvas : public Component {
 public:
  static constexpr int SceneOrder = 0;
  static constexpr int MenuOrder = 100;
  /// For what the phone itself would put over the game: ads, the keyboard, system sheets.
  static constexpr int SystemOrder = 200;

  explicit Canvas(int sortOrder = SceneOrder) : sortOrder_(sortOrder) {}

  /// The active canvases, lowest first.
  static std::vector<Canvas*> All();
  /// Lays out what has changed and adds all that is visible to the list.
  static void DrawAll(DrawList& list, int maxSortOrder = 1'000'000);
  /// The topmost object that takes input at this point, or none.
  static GameObject* HitTest(Vec2 point);

 private:
  void Awake() override;

  int sortOrder_;
};

}  // namespace Crownspire
