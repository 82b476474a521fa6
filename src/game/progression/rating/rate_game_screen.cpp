/*
 * Runs a two-step dialogue: the first answer swaps the question for one of two follow-ups, and
 * each follow-up ends the tutorial, with or without opening a link. Building selection in the city
 * stays off from Start until OnDestroy.
 */
#include "game/progression/rating/rate_game_screen.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "game/city_screen/location_ui_system.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/other_settings.h"
#include "services/mobile_services.h"

namespace Crownspire::Tutorials {
namespace {

// The city may already be gone when OnDestroy calls this, hence the check.
void AllowSelectBuilding(bool allowed) {
  if (const auto city = UI::LocationUiSystem::Instance()) city->AllowSelectBuilding = allowed;
}

}  // namespace

void RateGameScreen::Start() {
  shownAt_ = Time::GameTime();
  ShowScreen(*ratePopup_);
  AllowSelectBuilding(false);
}

void RateGameScreen::OnDestroy() {
  AbstractTutorial::OnDestroy();
  AllowSelectBuilding(true);
}

void RateGameScreen::Answer(CanvasGroup& next) {
  // A tap 0.5 s after Start is dropped, and one after 1 s counts.
  if (Time::GameTime() - shownAt_ <= DoNotAnyFirstSec) return;
  HideScreen(*ratePopup_);
  ShowScreen(next);
}

void RateGameScreen::RateSuccess() {
  // Cleared even without a store page. Closing with "later" leaves it set, so the observer may ask
  // again.
  Saves::SaveSystem::Instance()->GetLastSave()->RateGame = false;
  CloseRateSuccess();
  const std::string& page = Utils::OtherSettings::Get().AndroidAppUrl;
  if (!page.empty()) Utils::Mobile::Get().ThisDevice->OpenLink(page);
}

void RateGameScreen::RateFail() {
  CloseRateFail();
  const std::string address = Line("TargetEmail");
  if (!address.empty()) Utils::Mobile::Get().ThisDevice->OpenLink("mailto:" + address);
}

}  // namespace Crownspire::Tutorials
