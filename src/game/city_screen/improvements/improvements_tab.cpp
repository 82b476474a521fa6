/*
 * Offers the first improvements of the shown city that aren't taken, on a fixed set of cards.
 * UpdateView rebuilds everything from the city's list and the last save, on enabling, on opening
 * the upgrades tab and after an activation. A change of crowns takes a shorter path through
 * UpdateCount, which only recounts the badge from the pointers that UpdateView left in
 * activeImprovenets_.
 */
#include "game/city_screen/improvements/improvements_tab.h"

#include <fmt/core.h>

#include "engine/kit/kit.h"
#include "game/city_screen/shown_city.h"
#include "game/city_screen/tabs/locked_notice.h"
#include "game/city_screen/tabs/tab_frame.h"
#include "game/economy/find_by_name.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"

namespace Crownspire::UI::LocationTabs {
namespace {

// The fallback is static, so the returned reference stays valid and a city without improvements
// reads as an empty list.
const Locations::ImprovementsList& CityImprovements() {
  static const Locations::ImprovementsList none;
  return ShownCity().Improvements != nullptr ? *ShownCity().Improvements : none;
}

// A city that isn't in the save, or saved flags too short to reach Index, count as not taken: with
// 3 flags saved, Index 3 is still open.
bool IsTaken(const Locations::ImprovementData& improvement) {
  const auto* city = FindByName(Saves::SaveSystem::Instance()->GetLastSave()->Locations, ShownCity().Name);
  return city != nullptr && improvement.Index < std::ssize(city->Improvements) && city->Improvements[improvement.Index];
}

}  // namespace

void ImprovementsTab::Layout(Node root) {
  using namespace Kit;
  const Node cards = Column({});
  for (int number = 1; Ref<ImprovementPanel> & card : panelsList_)
    Make<ImprovementPanel>("Improvement" + std::to_string(number++)).Bind(card).In(cards);

  const Node progress = Pill({Icon("icons/check", 40), Value(Styles::Light).Name("Progress").Bind(progressText_)});
  const Node panel =
      TabFrame(Node("UpgradesTab"), "tabs.upgrades", {progress.Tint(Colors::Violet)},
               {
                   cards.Bind(regularPanel_),
                   LockedNotice("improvements.locked", CityImprovements().StartPrestige).Bind(lockedPanel_),
                   Notice("icons/trophy", "improvements.complete").Name("Complete").Bind(completePanel_),
               });
  root.Stretch().Add({panel.Bind(Panel)});
}

void ImprovementsTab::OnEnable() {
  Utils::ListenWhileActive(this, &ImprovementsTab::OnCoinsChanged);
  Utils::ListenWhileActive(this, &ImprovementsTab::OnTabOpen);
  Utils::ListenWhileActive<Events::ImprovementActivateEvent>(this, &ImprovementsTab::UpdateView);
  UpdateView();
}

void ImprovementsTab::OnCoinsChanged(const Events::CoinsChanged& event) {
  if (event.City == ShownCity().Name) UpdateCount(event.NewCrowns);
}

void ImprovementsTab::OnTabOpen(const Events::LocationTabOpenEvent& event) {
  if (event.NextTab == Enums::MenuTabs::Upgrades) UpdateView();
}

void ImprovementsTab::UpdateView() {
  const Locations::ImprovementsList& list = CityImprovements();
  activeImprovenets_.clear();
  int taken = 0;
  for (const Locations::ImprovementData& improvement : list.Improvements) {
    if (activeImprovenets_.size() == panelsList_.size()) break;
    if (IsTaken(improvement)) {
      ++taken;
    } else {
      activeImprovenets_.push_back(&improvement);
    }
  }
  // With two open improvements, the first two cards are filled and shown, and the other three are
  // hidden.
  for (size_t i = 0; i < panelsList_.size(); ++i) {
    panelsList_[i]->Object().SetActive(i < activeImprovenets_.size());
    if (i < activeImprovenets_.size()) panelsList_[i]->SetData(*activeImprovenets_[i]);
  }
  progressText_->SetText(fmt::format("{}/{}", taken, list.Improvements.size()));

  const float crowns = Utils::ScoreSystem::Instance()->GetCrowns(ShownCity().Name);
  const bool isLocked = crowns < static_cast<float>(list.StartPrestige);
  // Exactly one of the three panels is shown. The lock wins over the complete notice, even when
  // nothing is left to offer.
  lockedPanel_->SetActive(isLocked);
  completePanel_->SetActive(!isLocked && activeImprovenets_.empty());
  regularPanel_->SetActive(!isLocked && !activeImprovenets_.empty());
  isLocked ? countPanel_->SetCount(0) : UpdateCount(crowns);
}

// A need that is exactly met counts: with needs of 10, 20 and 50, 20 crowns give 2. Only the
// improvements on the cards are counted, so the badge stops at 5.
void ImprovementsTab::UpdateCount(float crowns) {
  const auto isReached = [crowns](const auto* improvement) {
    return crowns >= static_cast<float>(improvement->NeedPrestige);
  };
  countPanel_->SetCount(static_cast<int>(std::ranges::count_if(activeImprovenets_, isReached)));
}

}  // namespace Crownspire::UI::LocationTabs
