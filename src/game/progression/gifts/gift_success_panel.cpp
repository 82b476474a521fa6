/*
 * Fills the gift popup and pays the gift in the same pass. SetGift hides what an earlier gift left
 * behind, then shows the part for the new type and raises the event that reports the payment. A
 * money rain is paid at once if exactly one city is unlocked; otherwise MoneyRainPanel asks for
 * the city and pays on the choice. A wonder is upgraded here directly, and turns into gems if
 * there is none to draw.
 */
#include "game/progression/gifts/gift_success_panel.h"

#include <stdexcept>

#include "base/number_format.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/city_screen/wonders/miracle_simple_panel.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/progression/gifts/daily_gift_button.h"
#include "game/progression/store/actions_cost.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using Enums::DailyGiftTypes;
using Utils::ScoreSystem;

// The event carries a pointer to the gift, which can be a temporary, as in Choose. Listeners may
// use it during the call but must not keep it. The city stays empty for gifts that aren't tied to
// one.
void Pay(const Store::DailyGift& gift, std::string city = {}) {
  Utils::TriggerEvent(Events::GiftActivatedEvent{&gift, std::move(city)});
}

}  // namespace

// Old buttons go first, so a refilled list shows no city twice. The unpaid marker is kept if one
// exists, so the back key is captured once; its empty handler swallows the key while a choice is
// due.
void MoneyRainPanel::Init(const std::vector<const Locations::LocationInfo*>& cities) {
  cities_->DestroyChildrenNow();
  for (const Locations::LocationInfo* city : cities) CityButton(*city).In(*cities_);
  if (unpaid_) return;
  unpaid_ = &Node("Unpaid").Hidden().In(Object()).Object();
  Input::CaptureBack(*unpaid_, [] {});
}

// The marker is destroyed before the payment, so a second tap, on this or another city, finds it
// gone and returns. Changing that order would let a tap that arrives during the payment pay again.
void MoneyRainPanel::Choose(const std::string& city) {
  if (!unpaid_) return;
  unpaid_->DestroyNow();
  Pay({DailyGiftTypes::MoneyRain, 0}, city);
  MainUiSystem::Instance()->HideCurrentPopup();
}

void GiftSuccessPanel::SetGift(const Store::DailyGift& gift) {
  for (GameObject* part : {gemsBonus_.Get(), boosterX2Bonus_.Get(), moneyRainBonus_.Get(), &miracleBonus_->Object(),
                           &moneyRainChooser_->Object()}) {
    part->SetActive(false);
  }
  // An earlier money rain may have taken the button away for its choice, so it is put back for the
  // new gift.
  backButton_->SetActive(true);

  switch (gift.GiftType) {
    case DailyGiftTypes::Gems:
      gemsCount_->SetValue(std::to_string(gift.Count), Enums::Currency::Gems, false);
      gemsBonus_->SetActive(true);
      return Pay(gift);
    case DailyGiftTypes::BoosterX2:
      hoursText_->SetTerm(BoosterHoursTerm(gift.Count));
      boosterX2Bonus_->SetActive(true);
      return Pay(gift);
    case DailyGiftTypes::MoneyRain: return ActivateMoneyRain(gift);
    case DailyGiftTypes::Wonder: return ActivateWonder(gift);
  }
  // Reached by a type outside the four cases. Nothing has been paid by then, and all reward parts
  // are hidden.
  throw std::invalid_argument("Unknown gift type: " + Enums::Name(gift.GiftType));
}

// The question is skipped if there is exactly one city to pay. While the chooser is up the button
// is hidden, because closing the popup then would lose the gift.
void GiftSuccessPanel::ActivateMoneyRain(const Store::DailyGift& gift) {
  const auto unlocked = Locations::LocationsList::Shipped().GetUnlockedLocations();
  if (unlocked.size() != 1) {
    backButton_->SetActive(false);
    moneyRainChooser_->Object().SetActive(true);
    return moneyRainChooser_->Init(unlocked);
  }

  const std::string& city = unlocked.front()->Name;
  // Read before Pay, so the sum on show doesn't depend on what the event's listeners do to the
  // score.
  const double coins = ScoreSystem::Instance()->GetMoneyRainCoins(city);
  moneyRainCoins_->SetValue("+" + Utils::NumberFormat::ToFormattedString(coins, '.', 2), Enums::Currency::Coins);
  moneyRainBonus_->SetActive(true);
  Pay(gift, city);
}

void GiftSuccessPanel::ActivateWonder(const Store::DailyGift& gift) {
  Locations::WonderBuilding* wonder = Locations::BuildingsPool::Instance()->GetRandomWonder(false, true);
  // With no wonder to draw, the player gets what the workers would ask for one.
  if (wonder == nullptr) {
    // The second pass ends in the Gems case, so it can't come back here, and the event reports
    // gems, not a wonder.
    return SetGift({DailyGiftTypes::Gems, ScoreSystem::Instance()->ActionsCost->WondersGemPrice.GetIntValue(1)});
  }

  // The upgrade comes before both events and before the panel is filled, so listeners and panel
  // see the wonder with its new level. The gift's Count isn't read: a wonder gains one level.
  wonder->AddUpgrade(1);
  Pay(gift);
  Utils::TriggerEvent(Events::NewWonderEvent{wonder, false, false});
  miracleBonus_->SetBuilding(*wonder);
  miracleBonus_->Object().SetActive(true);
}

}  // namespace Crownspire::UI
