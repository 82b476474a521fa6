/*
 * Shows one improvement and lets the player take it when the city has the crowns and the building
 * it would help stands. Update rebuilds the card from `data_` in each frame, so new crowns or a
 * finished building show up without an event. Taking it only sends an event with the improvement
 * and the shown city; its effect isn't applied here.
 */
#include "game/city_screen/improvements/improvement_panel.h"

#include <fmt/core.h>

#include "engine/kit/kit.h"
#include "game/city_screen/improvements/improvement_settings.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI::LocationTabs {
namespace {

/// Whether it would improve the yield of a building that doesn't stand yet.
bool WaitsForBuilding(const Locations::ImprovementData& data) {
  using enum Enums::ModificatorTypes;
  // An improvement without a target building has nothing to wait for, and a level above 0 means
  // that the building stands.
  const Locations::UserBuilding* target = data.TargetBuilding();
  if (target == nullptr || target->UpgradeComponent()->Level > 0) return false;
  // A building with a modificator is judged by that type alone and never reaches the income test
  // below.
  if (const Locations::Modificator* own = target->ModificatorComponent()) return own->Type() == data.ModType;
  // An unbuilt income building holds back IncomeTime and PassiveCoins, but a BuildingCost
  // improvement for it can be taken before it stands.
  return target->PassiveComponent() != nullptr && (data.ModType == IncomeTime || data.ModType == PassiveCoins);
}

}  // namespace

void ImprovementPanel::Layout(Node root) {
  using namespace Kit;
  // Both pictures start without a name, because Update sets them from the improvement.
  const Node picture =
      Thumbnail("", 132).Bind(titleIcon_).Add({Icon("", 64).Bind(smallIcon_).Anchor(At::BottomRight).Offset(12, -12)});
  const Node take =
      PushButton("Take", Colors::Green,
                 {Label("improvements.take", Styles::Button),
                  Make<CurrencyGroup>("Crowns", Enums::Currency::Crowns, Styles::Button).Bind(prestige_)});
  root.Column({ListRow(picture,
                       {
                           Value({42, Colors::Ink}).Name("Title").Bind(titleText_),
                           Row({Value(Styles::Quiet).Name("Description").Bind(descriptionText_),
                                Label("improvements.build_first", {30, Colors::Orange}).Bind(buildFirstText_)}),
                       },
                       take.Width(310).Bind(actionButton_).OnClick([this] { ActivateImprovement(); }))});
}

void ImprovementPanel::SetData(const Locations::ImprovementData& data) {
  // Only the address is kept, so the improvement has to live as long as the panel shows it.
  data_ = &data;
  Update();
}

void ImprovementPanel::Update() {
  // Enabling also calls this, possibly before SetData has been given anything.
  if (data_ == nullptr) return;
  const ImprovementSettings& settings = ImprovementSettings::Get();
  const Enums::ModificatorTypes type = data_->ModType;
  const Locations::UserBuilding* target = data_->TargetBuilding();
  // With a target, the building gives the picture and title, and the small icon tells the type;
  // without one, the type supplies the picture and title, and the small icon is empty.
  titleIcon_->SetSprite(target != nullptr ? target->Icon() : settings.GetTitleIcon(type));
  smallIcon_->SetSprite(target != nullptr ? settings.GetSmallIcon(type) : Sprite());
  titleText_->SetText(target != nullptr ? target->DisplayName() : settings.GetTitle(type));
  descriptionText_->SetText(fmt::format("{}: x{}", settings.GetDescription(type), data_->Value));
  prestige_->Count->SetText(std::to_string(data_->NeedPrestige));

  const bool hasCrowns =
      Utils::ScoreSystem::Instance()->HaveEnough(Enums::Currency::Crowns, data_->NeedPrestige, ShownCity().Name);
  // The hint appears only when the crowns suffice, so it names the one thing still in the way.
  // With too few crowns, the button is disabled without it.
  buildFirstText_->SetActive(hasCrowns && WaitsForBuilding(*data_));
  actionButton_->SetInteractable(hasCrowns && !WaitsForBuilding(*data_));
}

void ImprovementPanel::ActivateImprovement() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  Utils::TriggerEvent(Events::ImprovementActivateEvent{data_, &ShownCity()});
}

}  // namespace Crownspire::UI::LocationTabs
