#pragma once

#include "game/foundation/persistent_singleton.h"
#include "game/progression/tutorials/abstract_tutorial.h"

namespace Crownspire::Events {
struct BuildingUpgradeCompleteEvent;
struct ClickBonusSpawnEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::Tutorials {

/// Decides which tutorial starts, and when: the chain of the first run, and the hints that come once each.
class TutorialsObserver final : public Utils::PersistentSingleton<TutorialsObserver> {
 public:
  /// What the first run earns the coins for.
  static constexpr char StartBuilding[] = "Skyscraper";

  /// The names that the save lists once their hints have been given.
  static std::vector<std::string> HintNames();

  /// The coins that the first city must hold for the first run to move on from the tower.
  double CoinsToComplete() const { return coinsToComplete_; }
  /// Tells how often that income building pays, whether or not the hint was given before.
  void LoadPassive(Ref<Locations::UserBuilding> building);

 private:
  using Prepare = std::function<void(GameObject& screen)>;

  void OnEnable() override;
  void Start() override;

  void OnActiveSceneChanged(const std::string& scene);
  void ContinueFirstRun(const std::string& scene);
  void OnUpgradeComplete(const Events::BuildingUpgradeCompleteEvent& event);
  void OnBonusSpawn(const Events::ClickBonusSpawnEvent& event);

  template <class Tutorial>
  void Load(std::string name, bool onlyOnLocation, Prepare prepare = {}) {
    StartRoutine(
        LoadTutorual(std::move(name), AbstractTutorial::TemplateOf<Tutorial>, onlyOnLocation, std::move(prepare)));
  }
  static Routine LoadTutorual(std::string name, AbstractTutorial::Template make, bool onlyOnLocation, Prepare prepare);

  double coinsToComplete_ = 0;
};

}  // namespace Crownspire::Tutorials
