/*
 * Keeps one wonder's offer on screen and carries out the purchase behind its button. SetWonder
 * picks the wonder or hides the panel, Refresh rewrites texts and prices from the wonder's upgrade
 * state on each update, and ForceUpgrade reads that state again when pressed. Both tell three
 * cases apart: at the top level, upgrading now, and free to buy a level.
 */
#include "game/progression/workers/worker_wonder_panel.h"

#include "engine/kit/kit.h"
#include "game/city_screen/buildings/figure_panels.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

bool HaveGems(int count) {
  return Utils::ScoreSystem::Instance()->HaveEnough(Enums::Currency::Gems, count);
}

}  // namespace

int WorkerWonderPanel::GetGemsCost(const Locations::UserBuilding& wonder) {
  return wonder.UpgradeComponent()->GetWorkersGemsCost();
}

void WorkerWonderPanel::SetWonder(Locations::WonderBuilding* wonder) {
  wonder_ = wonder;
  Object().SetActive(wonder != nullptr);
  if (wonder == nullptr) return;
  icon_->SetSprite(wonder->Icon());
  Refresh();
}

// Reads wonder_ without a check, so callers test it first.
bool WorkerWonderPanel::IsAtMaxLevel() const {
  return wonder_->UpgradeComponent()->Level >= wonder_->UpgradeComponent()->MaxLevel();
}

void WorkerWonderPanel::Refresh() {
  if (!wonder_) return;
  const Locations::BuildingUpgrading& upgrade = *wonder_->UpgradeComponent();
  const bool atMax = IsAtMaxLevel();
  const bool running = upgrade.UpgradeInProgress;

  wonderName_->SetText(wonder_->DisplayName());
  description_->SetText(wonder_->BonusDescription());
  paramsPanel_->Show(*wonder_, upgrade.Level + 1);
  levelText_->SetTerm(upgrade.Level > 0 ? "workers.level" : "workers.not_built", {std::to_string(upgrade.Level)});

  buyButton_->FaceColor = atMax ? Colors::Grey : Colors::Green;
  maxLevelText_->SetActive(atMax);
  nowUpgradingText_->SetActive(!atMax && running);
  actionText_->Object().SetActive(!atMax);
  price_->Object().SetActive(!atMax);
  // A running upgrade goes before the level, so a wonder at level 0 that is being built offers to
  // finish, not to build.
  actionText_->SetTerm(running ? "workers.finish" : upgrade.Level > 0 ? "workers.upgrade" : "workers.build");
  // The upgrade itself prices its completion, marked with an asterisk; otherwise the workers'
  // price stands. ForceUpgrade checks the same two amounts.
  price_->SetValue(running ? std::to_string(upgrade.GetGemsCost()) + "*" : std::to_string(GetGemsCost(*wonder_)),
                   Enums::Currency::Gems, false);
}

void WorkerWonderPanel::ForceUpgrade() {
  if (!wonder_ || IsAtMaxLevel() || !doubleTap_.AcceptPress()) return;
  Locations::BuildingUpgrading& upgrade = *wonder_->UpgradeComponent();
  // Returns whether or not the gems suffice, so one press can't finish an upgrade and buy the next
  // level too.
  if (upgrade.UpgradeInProgress) {
    if (HaveGems(upgrade.GetGemsCost())) upgrade.CompleteUpgrade(true);
    return;
  }
  if (!HaveGems(GetGemsCost(*wonder_))) return;

  // Raised before the level changes below, with the purchase number read at that point.
  Utils::TriggerEvent(Events::WonderWorkersUsedEvent{wonder_.Get(), upgrade.WorkersPurchaseNumber()});
  if (upgrade.Level > 0) {
    upgrade.StartUpgrade(1, true);
    upgrade.CompleteUpgrade(true, true);
  } else {
    Locations::FieldEditor::Instance()->StartMove(wonder_.Get(), true);
  }
  Sound::SoundSystem::Instance()->PlayClickSound();
}

}  // namespace Crownspire::UI
