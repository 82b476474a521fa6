/*
 * Gives a city money or wipes all progress, for testing.
 */
#include "game/ui/developer/developer_buttons.h"

#include "base/build_info.h"
#include "engine/core/application.h"
#include "engine/prefs/prefs.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/scenes/data_share_system.h"

namespace Crownspire::UI::Buttons {

void CheatMoneyButton::OnClick() {
  const auto score = Utils::ScoreSystem::Instance();
  const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
  // Crowns of 3.4 give 4, so the capital is filled up to 10,000; anything below 2 aims at 100.
  const double nextCrown = std::floor(std::max<double>(score->GetCrowns(city), 1)) + 1;
  score->AddCheatMoney(std::pow(10, nextCrown) - score->GetCapital(city), city);
}

void ResetProgressButton::ResetProgress() {
  // Checked here too, so a direct call deletes nothing in other builds.
  if (!BuildInfo::IsDevelopment()) return;
  Prefs::DeleteAll();
  // Written out before the quit is requested.
  Prefs::Flush();
  Utils::ScoreSystem::Instance()->DeleteAll();
  Saves::SaveSystem::Instance()->DeleteAll();
  Application::Get().QuitRequested = true;
}

}  // namespace Crownspire::UI::Buttons
