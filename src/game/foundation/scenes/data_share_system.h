#pragma once

#include <string>
#include <vector>

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Locations {
struct BuildingParams;
struct LocationInfo;
}  // namespace Crownspire::Locations
namespace Crownspire::Saves {
struct OnlineSaveData;
}

namespace Crownspire::Utils {

/// Which managers make up the game. Each entry takes one manager's instance.
struct ManagerTable {
  using Entry = Ref<Component> (*)();

  std::vector<Entry> StartOrder;
  /// Those that a restart destroys, in that order.
  std::vector<Entry> RestartOrder;
};

/// Brings the managers up in the main menu, and down again for a restart with another save.
class DataShareSystem final : public PersistentSingleton<DataShareSystem> {
 public:
  static constexpr char BuidingParametersPath[] = "/BuidingParams";

  explicit DataShareSystem(ManagerTable managers = {}, bool simulateMode = false)
      : SimulateMode(simulateMode), managers_(std::move(managers)) {}

  /// For balancing runs: no manager is switched on.
  bool SimulateMode;
  /// The city that the player is in or was in last; none before the first.
  const Locations::LocationInfo* CurrentLocation = nullptr;
  const Locations::BuildingParams* BuidingParameters = nullptr;

  /// Empty before the first city.
  std::string CurrentLocationName() const;

  /// Makes this the current save, and starts again from the main menu with new managers. When it can't be stored,
  /// the player gets the error popup and the game goes on as it was.
  /// False when the save could not be stored, which the player is told; the game goes on as it was.
  bool ResetGameWithSave(const Saves::OnlineSaveData& saveData);

 private:
  void OnCreated() override;
  void Init();
  void PrepareToRestart();
  Routine TearDown();

  ManagerTable managers_;
  std::vector<Ref<Component>> systems_;
};

}  // namespace Crownspire::Utils
