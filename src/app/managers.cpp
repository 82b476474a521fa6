/*
 * Lists the managers in the order in which they start and in the order in which a restart takes
 * them down. The lists hold functions instead of objects, so making the table creates no manager;
 * whoever walks it does, entry by entry. The main menu scene passes the table to its
 * DataShareSystem.
 */
#include "app/managers.h"

#include "game/city_screen/wonders/wonder_popup_observer.h"
#include "game/clans/clans_service.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/improvements/improvements_system.h"
#include "game/economy/income/passive_check_service.h"
#include "game/economy/modifiers/modificator_system.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/notifications/notification_manager.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/sound/music_player.h"
#include "game/foundation/sound/sound_system.h"
#include "game/online/cloud_service.h"
#include "game/online/country/country_detector.h"
#include "game/progression/achievements/achievement_system.h"
#include "game/progression/avatars/secret_avatars_observer.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/progression/quests/quest_system.h"
#include "game/progression/rating/rate_game_observer.h"
#include "game/progression/tutorials/tutorials_observer.h"
#include "game/ui/main_menu/city_observer.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::App {
namespace {

using Entries = std::vector<Utils::ManagerTable::Entry>;

// Gives managers of different types one signature, so that they fit into one list. Instance() runs
// only when the entry is called.
template <class Manager>
Ref<Component> Take() {
  return Manager::Instance();
}

/// A manager may rely on those above it, and hears each event after them.
Entries StartOrder() {
  // A new manager goes below all those it uses. It usually needs a line in RestartOrder too, or it
  // would carry its state over into the next save.
  return {
      Take<Utils::EventManager>,
      Take<Utils::ScoreSystem>,
      Take<Locations::BuildingsPool>,
      Take<Saves::SaveSystem>,
      Take<Utils::SceneSystem>,
      Take<Store::DailyGiftsService>,
      Take<Locations::ModificatorSystem>,
      Take<Achievements::AchievementSystem>,
      Take<Utils::AnalyticsSystem>,
      Take<Cloud::CloudService>,
      Take<UI::WonderPopupObserver>,
      Take<Quests::QuestSystem>,
      Take<Tutorials::TutorialsObserver>,
      Take<Ads::MobileAdsManager>,
      Take<Tutorials::RateGameObserver>,
      Take<UI::CityObserver>,
      Take<Locations::ImprovementsSystem>,
      Take<Avatars::SecretAvatarsObserver>,
      Take<Sound::MusicPlayer>,
      Take<Sound::SoundSystem>,
      Take<Utils::PassiveCheckService>,
      Take<Clans::ClansService>,
      Take<Notifications::NotificationManager>,
  };
}

/// A manager that isn't listed here survives a restart.
Entries RestartOrder() {
  // Largely the start order backwards, so that a manager goes before those it relies on, but not
  // strictly: ModificatorSystem comes after ScoreSystem, and NotificationManager, the last to
  // start, goes after EventManager. CountryDetector and MainUiSystem are listed although
  // StartOrder doesn't have them. MainUiSystem has to be here, because BuildMainMenuScene returns
  // at once while one exists, and the old menu would stay.
  return {
      Take<Utils::PassiveCheckService>,
      Take<Sound::MusicPlayer>,
      Take<Sound::SoundSystem>,
      Take<Clans::ClansService>,
      Take<Avatars::SecretAvatarsObserver>,
      Take<Locations::ImprovementsSystem>,
      Take<UI::CityObserver>,
      Take<Tutorials::RateGameObserver>,
      Take<Ads::MobileAdsManager>,
      Take<Tutorials::TutorialsObserver>,
      Take<Quests::QuestSystem>,
      Take<UI::WonderPopupObserver>,
      Take<Cloud::CloudService>,
      Take<Utils::AnalyticsSystem>,
      Take<Achievements::AchievementSystem>,
      Take<Store::DailyGiftsService>,
      Take<Utils::SceneSystem>,
      Take<Saves::SaveSystem>,
      Take<Locations::BuildingsPool>,
      Take<Utils::ScoreSystem>,
      Take<Locations::ModificatorSystem>,
      Take<Cloud::CountryDetector>,
      Take<Utils::EventManager>,
      Take<Notifications::NotificationManager>,
      Take<UI::MainUiSystem>,
  };
}

}  // namespace

Utils::ManagerTable Managers() {
  // Both lists have the same type, so the compiler wouldn't notice if they changed places: the
  // start comes first.
  return {StartOrder(), RestartOrder()};
}

}  // namespace Crownspire::App
