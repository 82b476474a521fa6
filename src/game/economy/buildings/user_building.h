#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "game/economy/buildings/simple_building.h"
#include "game/foundation/enums.h"

namespace Crownspire::Saves {
struct UserBuildingSaveData;
}

namespace Crownspire::Locations {

struct BuidingParameters;
class BuildingUpgrading;
class Modificator;
class PassiveIncome;

/// A building that the player buys and upgrades. It yields either income or a modifier.
class UserBuilding : public SimpleBuilding {
 public:
  /// Throws when the balance table has no entry for it.
  UserBuilding(const BuildingTemplate& source, Crownspire::IsoObject& isoObject, SpriteRenderer& renderer);

  /// Where it stood, for as long as the player holds it in a move. A save puts it there.
  std::optional<Vec3> LiftedFrom;

  const BuidingParameters& Parameters() const { return parameters_; }
  Enums::BonusType BonusType() const;
  /// Whether it is a wonder.
  bool IsMiracle() const;

  BuildingUpgrading* UpgradeComponent() const { return upgrading_; }
  /// None unless it yields income.
  PassiveIncome* PassiveComponent() const { return passiveIncome_; }
  /// None unless it yields a modifier.
  Modificator* ModificatorComponent() const { return modificator_; }

  std::string BonusDescription() const;
  int GetLevel(DateTime time) const;

  /// Takes the level and the upgrade from a record; with none, it is not built yet.
  void RestoreUpgrade(const Saves::UserBuildingSaveData* record);
  void RestoreIncome(const Saves::UserBuildingSaveData* record);
  Saves::UserBuildingSaveData ToSaveData() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  const BuidingParameters& parameters_;
  Sprite buildingSite_;
  BuildingUpgrading* upgrading_ = nullptr;
  PassiveIncome* passiveIncome_ = nullptr;
  Modificator* modificator_ = nullptr;
};

}  // namespace Crownspire::Locations
