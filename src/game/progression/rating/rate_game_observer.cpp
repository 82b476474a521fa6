/*
 * Decides on each change to the city scene whether the rating popup is due, and queues it as a
 * tutorial. The dates it compares live in SecurePrefs, while the save's RateGame flag switches the
 * automatic question off for good. ShowPopup skips IsDue and goes straight to LoadPopup.
 */
#include "game/progression/rating/rate_game_observer.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/rating/rate_game_screen.h"

namespace Crownspire::Tutorials {
namespace {

namespace PrefNames = Utils::PrefNames;

/// An unreadable date counts as now.
double HoursSince(const char* key) {
  // One reading of the clock serves both sides, so an unreadable date gives exactly 0 hours.
  const DateTime now = Time::UtcNow();
  return (now - DateTime::Parse(SecurePrefs::GetString(key)).value_or(now)).TotalHours();
}

}  // namespace

void RateGameObserver::Start() {
  // Written only while empty, so later launches keep counting from the first one.
  if (SecurePrefs::GetString(PrefNames::FirstStartTime).empty())
    SecurePrefs::SetString(PrefNames::FirstStartTime, Time::UtcNow().ToString());
  Scenes::ActiveSceneChanged().Connect(this, [this](const std::string& scene) {
    if (scene == Utils::SceneSystem::LocationSceneName && IsDue()) ShowPopup();
  });
}

bool RateGameObserver::IsDue() {
  const auto& settings = Utils::OtherSettings::Get();
  if (!Saves::SaveSystem::Instance()->GetLastSave()->RateGame) return false;
  // Once the popup has been queued, only the interval counts; the crowns matter just for the first
  // time.
  if (!SecurePrefs::GetString(PrefNames::LastRatePopupView).empty())
    return HoursSince(PrefNames::LastRatePopupView) >= settings.RateIntervalHours;
  return HoursSince(PrefNames::FirstStartTime) >= settings.FirstTimeRateHours ||
         Utils::ScoreSystem::Instance()->AllCrowns() >= settings.FirstTimeRatePrestige;
}

Routine RateGameObserver::LoadPopup() {
  // A tutorial that starts with the same scene queues itself in the next frame, and goes first.
  co_await NextFrame{};
  co_await EndOfFrame{};
  // The date is stored before queueing, so the interval restarts even if Queue returns null.
  SecurePrefs::SetString(PrefNames::LastRatePopupView, Time::UtcNow().ToString());
  AbstractTutorial::Queue("ratepopup", "RateGameScreen", AbstractTutorial::TemplateOf<RateGameScreen>, true);
}

}  // namespace Crownspire::Tutorials
