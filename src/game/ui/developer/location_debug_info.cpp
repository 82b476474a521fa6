/*
 * Shows what separates the city from its next crown: the missing coins as a number of tower games,
 * as the time those games take, and as the time the city's income needs. Refresh recalculates all
 * three; it runs on enabling, on events that change the income or bonuses, and every few seconds
 * for everything else. The fourth line, the variant, is only set on enabling.
 */
#include "game/ui/developer/location_debug_info.h"

#include "base/number_format.h"
#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "game/city_screen/profile/profile_tab.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/variant_loader.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::UI {

using Enums::ModificatorTypes;

void LocationDebugInfo::Layout(Node root) {
  using namespace Kit;
  const auto line = [](std::string_view icon, Ref<Text>& text) {
    return Row({Icon(icon, 48), Value(Styles::LightSmall).Bind(text)});
  };
  // Binds the texts that OnEnable and Refresh write to without a check, so Layout has to come
  // before the panel is enabled.
  root.Column({line("icons/tower", needTowerGamesText_), line("icons/clock", towerGamesTimeText_),
               line("icons/coins", cpsTimeText_), line("icons/camera", variantText_)});
  root.Padding(Sizes::Gap).Anchor(At::Left).Fill(Colors::Glass).PassInput();
}

void LocationDebugInfo::OnEnable() {
  // Refresh takes no event, so the type has to be named here.
  Utils::ListenWhileActive<Events::BuildingUpgradeCompleteEvent>(this, &LocationDebugInfo::Refresh);
  Utils::ListenWhileActive<Events::ImprovementActivateEvent>(this, &LocationDebugInfo::Refresh);
  Utils::ListenWhileActive<Events::X2BoosterUsed>(this, &LocationDebugInfo::Refresh);
  Utils::ListenWhileActive(this, &LocationDebugInfo::OnCoinsChanged);
  Refresh();
  updateTimer_ = UpdateTime;
  variantText_->SetText(Utils::VariantLoader::Variant());
}

void LocationDebugInfo::Update() {
  updateTimer_ -= Time::DeltaTime();
  if (updateTimer_ >= 0) return;
  Refresh();
  updateTimer_ = UpdateTime;
}

void LocationDebugInfo::OnCoinsChanged(const Events::CoinsChanged& event) {
  // Coins change often, so only a new whole crown counts: 2.9 to 3.1 refreshes at once, 3.1 to 3.8
  // waits for the timer.
  if (std::floor(event.NewCrowns) > std::floor(event.PrevCrowns)) Refresh();
}

void LocationDebugInfo::Refresh() {
  const auto& settings = Utils::OtherSettings::Get();
  const auto score = Utils::ScoreSystem::Instance();
  const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
  const auto bonus = [&](ModificatorTypes type) {
    return Locations::ModificatorSystem::Instance()->GetModsValueOnLocation(type, city, Time::UtcNow());
  };

  // At 3.4 crowns and a capital of 2,500 the goal is 10,000, so 7,500 are missing.
  const double missing = std::pow(10.0, std::floor(score->GetCrowns(city)) + 1) - score->GetCapital(city);
  // Bonuses multiply: with 2, 1.5 and 500 coins a game, those 7,500 take 5 games.
  const double games =
      missing / (bonus(ModificatorTypes::TowerCoins) * bonus(ModificatorTypes::AllCoins) * settings.CoinsByTowerGame);
  const double cps = ProfileTab::CalcCps(city);
  needTowerGamesText_->SetText(Utils::NumberFormat::ToFormattedString(games));
  towerGamesTimeText_->SetText(Utils::TimeHelper::FormatTime(games * settings.AverageTowerGameTimeSec, true));
  // Without income the time shows as 0, which avoids a division by zero and doesn't mean the crown
  // is reached.
  cpsTimeText_->SetText(Utils::TimeHelper::FormatTime(cps > 0 ? missing / cps : 0, true));
}

}  // namespace Crownspire::UI
