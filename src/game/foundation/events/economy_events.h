#pragma once

#include <string>

namespace Crownspire::Locations {
class IBuilding;
class UserBuilding;
class WonderBuilding;
struct ImprovementData;
struct LocationInfo;
}  // namespace Crownspire::Locations

/// What happens to currencies and buildings. In all events, a pointer is good only until the listener returns.
namespace Crownspire::Events {

struct CoinsChanged {
  std::string City;
  double NewCoins = 0;
  double CoinsDelta = 0;
  float PrevCrowns = 0;
  float NewCrowns = 0;
};

/// The whole crowns of all cities together have changed.
struct AllPrestigeChanged {
  int PrevPrestige = 0;
  int NextPrestige = 0;
};

struct GemsChanged {
  int Delta = 0;
  int NewCount = 0;
};

struct StarsChanged {
  int Delta = 0;
  int NewCount = 0;
};

/// The balance no longer matches the gems earned less those spent.
struct GemsCheatedEvent {
  int GemsDiff = 0;
};

struct X2BoosterUsed {};

struct TowerBonusActivated {
  std::string Location;
};

struct TutorialGemsEvent {
  int Gems = 0;
};

struct BuildingUpgradeStartEvent {
  Locations::UserBuilding* Building = nullptr;
  double UpgradeCost = 0;
  int LevelDelta = 0;
  int EndLevel = 0;
};

/// An upgrade was finished at once, for gems.
struct BuildingForceUpgradeEvent {
  Locations::UserBuilding* Building = nullptr;
  int GemsCount = 0;
  bool WithWorkers = false;
};

struct BuildingUpgradeCompleteEvent {
  Locations::UserBuilding* Building = nullptr;
  int LevelOld = 0;
  int LevelNew = 0;
};

struct PassiveIncomeEvent {
  Locations::UserBuilding* Building = nullptr;
  double Count = 0;
  bool AutoCollect = false;
  bool FromPast = false;
};

/// Offline income has been worked out, and waits for the clock check.
struct PassiveIncomePreparedEvent {
  Locations::UserBuilding* Building = nullptr;
  double Count = 0;
};

struct BuildingMoveStartEvent {
  Locations::IBuilding* Building = nullptr;
};

struct BuildingMoveCancelEvent {
  Locations::IBuilding* Building = nullptr;
};

struct BuildingMoveEndEvent {
  Locations::IBuilding* Building = nullptr;
};

struct BuildingPickStartEvent {};

struct BuildingPickEndEvent {};

struct ImprovementActivateEvent {
  const Locations::ImprovementData* Improvement = nullptr;
  const Locations::LocationInfo* Location = nullptr;
};

struct NewWonderEvent {
  Locations::WonderBuilding* WonderBuilding = nullptr;
  bool NeedToShow = false;
  bool ShowNow = false;
};

struct WonderWorkersUsedEvent {
  Locations::UserBuilding* UserBuilding = nullptr;
  int CountToday = 0;
};

}  // namespace Crownspire::Events
