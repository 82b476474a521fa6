#pragma once

#include "engine/core/object_pool.h"
#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"
#include "game/foundation/enums.h"

namespace Crownspire::Events {
struct PassiveIncomeEvent;
}
namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::UI {

class BuildingOverlay;

/// The layer of bars, coin bubbles and rising amounts over the city's buildings.
class BuildingsOverlaySystem : public SceneSingleton<BuildingsOverlaySystem> {
 public:
  void Layout(Node root);

  /// How long an amount stays before it fades.
  float TimeBeforeHide = 1.5f;

  /// A building calls these as it comes onto the field and as it leaves.
  void AddBuilding(Locations::UserBuilding& building);
  void RemoveBuilding(const Locations::UserBuilding& building);

  void UpdateAllPositions();
  /// The overlay of a building that is out of sight is parked beyond the lower left corner.
  void UpdatePosition(const Locations::UserBuilding& building, BuildingOverlay& overlay);
  /// The middle of its footprint, on the canvas.
  static Vec2 GetBuildingCenter(const Locations::UserBuilding& building);

  void ShowCurrencyPanel(Vec2 position, Enums::Currency currency, std::string_view value);

 private:
  struct Entry {
    Ref<Locations::UserBuilding> Building;
    Ref<BuildingOverlay> Bar;
    /// Only income buildings have one.
    Ref<BuildingOverlay> Passive;
  };

  void OnEnable() override;
  void OnQuit() override { applicationQuiting_ = true; }
  void LateUpdate() override;
  void OnPassiveIncome(const Events::PassiveIncomeEvent& event);
  BuildingOverlay& Spawn(ObjectPool& pool, Locations::UserBuilding& building, std::string_view namePrefix);

  ObjectPool progressBars_;
  ObjectPool passiveOverlays_;
  ObjectPool currencyPanels_;
  std::vector<Entry> buildings_;
  bool applicationQuiting_ = false;
};

}  // namespace Crownspire::UI
