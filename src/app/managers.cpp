#include "app/managers.h"

#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/notifications/notification_manager.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/sound/music_player.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::App {
namespace {

using Entries = std::vector<Utils::ManagerTable::Entry>;

template <class Manager>
Ref<Component> Take() {
  return Manager::Instance();
}

/// A manager may rely on those above it, and hears each event after them.
Entries StartOrder() {
  return {
      Take<Utils::EventManager>,
      // PENDING(ScoreSystem)
      // PENDING(BuildingsPool)
      // PENDING(SaveSystem)
      Take<Utils::SceneSystem>,
      // PENDING(DailyGiftsService)
      // PENDING(ModificatorSystem)
      // PENDING(AchievementSystem)
      Take<Utils::AnalyticsSystem>,
      // PENDING(CloudService)
      // PENDING(WonderPopupObserver)
      // PENDING(QuestSystem)
      // PENDING(TutorialsObserver)
      Take<Ads::MobileAdsManager>,
      // PENDING(RateGameObserver)
      // PENDING(CityObserver)
      // PENDING(ImprovementsSystem)
      // PENDING(SecretAvatarsObserver)
      Take<Sound::MusicPlayer>,
      Take<Sound::SoundSystem>,
      // PENDING(PassiveCheckService)
      // PENDING(ClansService)
      Take<Notifications::NotificationManager>,
  };
}

/// A manager that isn't listed here survives a restart.
Entries RestartOrder() {
  return {
      // PENDING(PassiveCheckService)
      Take<Sound::MusicPlayer>,
      Take<Sound::SoundSystem>,
      // PENDING(ClansService)
      // PENDING(SecretAvatarsObserver)
      // PENDING(ImprovementsSystem)
      // PENDING(CityObserver)
      // PENDING(RateGameObserver)
      Take<Ads::MobileAdsManager>,
      // PENDING(TutorialsObserver)
      // PENDING(QuestSystem)
      // PENDING(WonderPopupObserver)
      // PENDING(CloudService)
      Take<Utils::AnalyticsSystem>,
      // PENDING(AchievementSystem)
      // PENDING(DailyGiftsService)
      Take<Utils::SceneSystem>,
      // PENDING(SaveSystem)
      // PENDING(BuildingsPool)
      // PENDING(ScoreSystem)
      // PENDING(ModificatorSystem)
      // PENDING(CountryDetector)
      Take<Utils::EventManager>,
      Take<Notifications::NotificationManager>,
      Take<UI::MainUiSystem>,
  };
}

}  // namespace

Utils::ManagerTable Managers() {
  return {StartOrder(), RestartOrder()};
}

}  // namespace Crownspire::App
