#pragma once

#include "base/text.h"
#include "drive/prepared_save.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/income/passive_income.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/support/game_test.h"

namespace Crownspire {

/// Keeps every event of one type, for as long as it lives.
template <class Event>
class Heard : public Tracked {
 public:
  Heard() { Utils::EventManager::Instance()->AddListener<Event>(this, &Heard::Keep); }

  std::vector<Event> Events;

 private:
  void Keep(const Event& event) { Events.push_back(event); }
};

class EconomyTest : public GameTest {
 protected:
  /// From a city's return until its offline income has been paid.
  static constexpr int CatchUpFrames = 10;

  void Start(const Drive::SaveRecipe& recipe, std::string_view city = "Megapolis") {
    WriteSave(*this, recipe);
    OpenCity(*this, city);
  }

  /// Starts in Megapolis with round numbers, so that a test doesn't depend on the shipped balance. Each member of
  /// `changes` names a building, and holds the fields that replace its own.
  void StartWithBalance(const Drive::SaveRecipe& recipe, std::string_view changes) {
    const Json changed = Json::Parse(changes);
    Json buildings = Json::Array();
    for (Json building : Utils::ResourceLoader::ReadData("BuidingParams")["Buildings"].Items()) {
      for (const auto& [field, value] : changed[building["Building"].AsString()].Members()) building.Set(field, value);
      buildings.Push(building);
    }
    balance_ = Json::Object({{"Buildings", buildings}});
    WriteSave(*this, recipe);
    ReopenWithBalance();
  }

  void ReopenWithBalance() {
    Utils::ResourceLoader::OverrideData("/BuidingParams", balance_);
    OpenCity(*this, "Megapolis");
  }

  static Utils::ScoreSystem& Score() { return *Utils::ScoreSystem::Instance(); }
  static Locations::BuildingsPool& Pool() { return *Locations::BuildingsPool::Instance(); }
  static Saves::SaveSystem& Saver() { return *Saves::SaveSystem::Instance(); }
  static Saves::OnlineSaveData& Save() { return *Saver().GetLastSave(); }
  static const Locations::LocationInfo& City(std::string_view name) {
    return *Locations::LocationsList::Shipped().GetByName(name);
  }

  static Locations::UserBuilding& Building(std::string_view name) {
    return dynamic_cast<Locations::UserBuilding&>(*Pool().GetBuildingByName("", name));
  }
  static Locations::WonderBuilding& Wonder(std::string_view name) {
    return dynamic_cast<Locations::WonderBuilding&>(Building(name));
  }
  static Locations::BuildingUpgrading& Upgrade(std::string_view name) { return *Building(name).UpgradeComponent(); }
  static Locations::PassiveIncome& Income(std::string_view name) { return *Building(name).PassiveComponent(); }

 private:
  Json balance_;
};

}  // namespace Crownspire
