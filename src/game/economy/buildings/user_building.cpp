/*
 * Ties a building to its balance entry, its upgrades and its one kind of bonus, and carries its
 * progress to and from save records. `Awake` adds the components that the other methods work with,
 * so the building must have woken before anything is restored, saved or asked for its level.
 * Restoring has two steps, the upgrade and then the income, which lets the caller set the levels
 * of all buildings before any income.
 */
#include "game/economy/buildings/user_building.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/sprite_renderer.h"
#include "engine/locale/localization.h"
#include "game/city_screen/overlays/buildings_overlay_system.h"
#include "game/economy/buildings/building_params.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/buildings_list.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/income/passive_income.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/saves/save_data.h"
#include "game/foundation/scenes/data_share_system.h"

namespace Crownspire::Locations {
namespace {

// The building holds its parameters by reference and so cannot do without them; a missing entry
// stops the construction here.
const BuidingParameters& ParametersOf(const std::string& name) {
  const BuidingParameters* parameters = Utils::DataShareSystem::Instance()->BuidingParameters->GetByName(name);
  if (parameters == nullptr) throw std::invalid_argument("No balance entry for the building " + name);
  return *parameters;
}

}  // namespace

UserBuilding::UserBuilding(const BuildingTemplate& source, Crownspire::IsoObject& isoObject, SpriteRenderer& renderer)
    : SimpleBuilding(source, isoObject, renderer), parameters_(ParametersOf(source.Name)) {
  const BuildingArt* site = Catalog::Shipped().FindConstruction(source.Size);
  // Without a construction picture for this size, the finished one is shown during building as
  // well.
  buildingSite_ = site != nullptr ? Sprite::Find(site->Sprite) : Icon();
}

void UserBuilding::Awake() {
  // Added for every building, as the methods below use `upgrading_` without a check. The income
  // and modifier pointers stay null unless the bonus type matches.
  upgrading_ = &Object().AddComponent<BuildingUpgrading>(*this);
  if (BonusType() == Enums::BonusType::PassiveIncome) passiveIncome_ = &Object().AddComponent<PassiveIncome>(*this);
  if (BonusType() == Enums::BonusType::Modifier) modificator_ = &Object().AddComponent<Modificator>(this);
  if (Template().CollectsForTarget) Object().AddComponent<AutoCollectModifier>(this);
}

void UserBuilding::OnEnable() {
  if (const auto overlays = UI::BuildingsOverlaySystem::Instance()) overlays->AddBuilding(*this);
}

void UserBuilding::OnDisable() {
  if (const auto overlays = UI::BuildingsOverlaySystem::Instance()) overlays->RemoveBuilding(*this);
}

void UserBuilding::LateUpdate() {
  // The level rises only when an upgrade completes, so 0 with an upgrade running means the first
  // construction. Going from level 1 to 2 keeps the finished picture.
  const bool underConstruction = upgrading_->Level == 0 && upgrading_->UpgradeInProgress;
  Renderer().SetSprite(underConstruction ? buildingSite_ : Icon());
}

Enums::BonusType UserBuilding::BonusType() const {
  return parameters_.BonusType;
}

bool UserBuilding::IsMiracle() const {
  return Template().Kind == BuildingKind::Wonder;
}

std::string UserBuilding::BonusDescription() const {
  const std::string& unbuiltTerm = Template().Level0DescriptionTerm;
  const bool unbuilt = upgrading_->Level == 0 && !unbuiltTerm.empty();
  return Localization::Get(unbuilt ? unbuiltTerm : Template().BonusDescriptionTerm);
}

int UserBuilding::GetLevel(DateTime time) const {
  return upgrading_->GetLevel(time);
}

void UserBuilding::RestoreUpgrade(const Saves::UserBuildingSaveData* record) {
  if (record == nullptr) {
    const DateTime now = Time::UtcNow();
    // Start and end are the same moment, so `IsUpgradingAtTime` is false for every date.
    upgrading_->SetProgress(0, false, now, now, 0, false);
    return;
  }
  upgrading_->SetProgress(
      record->Level, record->UpgradeInProgress, Saves::ReadDate(record->UpgradeStartDate).value_or(DateTime()),
      Saves::ReadDate(record->UpgradeEndDate).value_or(DateTime()), record->UpgradeLevels, record->X2Speed);
}

void UserBuilding::RestoreIncome(const Saves::UserBuildingSaveData* record) {
  // Buildings that yield a modifier have no income to restore.
  if (passiveIncome_ == nullptr) return;
  const DateTime now = Time::UtcNow();
  if (record == nullptr) {
    passiveIncome_->SetProgress(now, 0);
  } else {
    // If the start date cannot be read, the wait begins anew from now, but the coins already
    // pooled are kept.
    passiveIncome_->SetProgress(Saves::ReadDate(record->CoinsWaitingStartTime).value_or(now), record->CoinsPool);
  }
}

Saves::UserBuildingSaveData UserBuilding::ToSaveData() const {
  // A building held in a move is saved where it was picked up, not where it is being dragged:
  // lifted at (2, 3) and now over (7, 8), it is written with (2, 3).
  const Vec3 position = LiftedFrom.value_or(IsoObject().Position());
  Saves::UserBuildingSaveData record;
  record.Name = Name();
  record.Position = {position.X, position.Y, position.Z};
  record.Level = upgrading_->Level;
  record.UpgradeInProgress = upgrading_->UpgradeInProgress;
  record.UpgradeLevels = upgrading_->UpgradeLevels;
  record.UpgradeStartDate = Saves::DateText(upgrading_->UpgradeStartDate);
  record.UpgradeEndDate = Saves::DateText(upgrading_->UpgradeEndDate);
  record.X2Speed = upgrading_->X2Speed;
  // Without income, both fields keep the record's defaults, and `RestoreIncome` does not read them
  // for such a building.
  if (passiveIncome_ != nullptr) {
    record.CoinsPool = passiveIncome_->CoinsPool;
    record.CoinsWaitingStartTime = Saves::DateText(passiveIncome_->CoinsWaitingStartTime);
  }
  return record;
}

}  // namespace Crownspire::Locations
