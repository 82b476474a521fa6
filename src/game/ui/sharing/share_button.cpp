/*
 * Takes a picture of the tower or the city without its interface and hands it to NativeShare with
 * a text. ShareTower and ShareCity only fill in a Subject; Share starts the one routine that both
 * use. That routine hides the interface, waits for it to leave the screen, writes the file, brings
 * the interface back and then opens the sheet.
 */
#include "game/ui/sharing/share_button.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/tabs/location_tabs_system.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/analytics/analytics_names.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"
#include "game/tower/screens/tower_game_over_ui_system.h"
#include "game/tower/screens/tower_play_ui_system.h"
#include "game/ui/main_menu/city_name.h"
#include "game/ui/sharing/native_share.h"

namespace Crownspire::UI {
namespace {

// Each Prepare function has a Restore function for the same two screens; a screen added to one
// belongs in the other too.
void PrepareTowerScreens() {
  TowerGameOverUiSystem::Instance()->PrepareToTowerScreenshoot();
  TowerPlayUiSystem::Instance()->PrepareToTowerScreenshoot();
}

void RestoreTowerScreens() {
  TowerGameOverUiSystem::Instance()->ReturnFromTowerScreenshoot();
  TowerPlayUiSystem::Instance()->ReturnFromTowerScreenshoot();
}

void PrepareCityScreens() {
  LocationTabsSystem::Instance()->PrepareToTowerScreenshoot();
  LocationUiSystem::Instance()->PrepareToTowerScreenshoot();
}

void RestoreCityScreens() {
  LocationTabsSystem::Instance()->ReturnFromTowerScreenshoot();
  LocationUiSystem::Instance()->ReturnFromTowerScreenshoot();
}

}  // namespace

Node ShareButton::ForTower(Node button, GameObject& holder) {
  return button.OnClick(
      [self = Ref<ShareButton>(&holder.AddComponent<ShareButton>("share.tower"))] { self->ShareTower(); });
}

Node ShareButton::ForCity(Node button, GameObject& holder) {
  return button.OnClick(
      [self = Ref<ShareButton>(&holder.AddComponent<ShareButton>("share.city"))] { self->ShareCity(); });
}

std::string ShareButton::GetScreenshootPath() {
  return UserFolders::Data() + "/" + NativeShare::ScreenshotName;
}

void ShareButton::ShareTower() {
  const std::string score = TowerPlayUiSystem::Instance()->GetScore();
  Share({.SharedKey = Utils::PrefNames::TowerScreenShared,
         .AnalyticsName = Utils::AnalyticsNames::ShareTower(Utils::DataShareSystem::Instance()->CurrentLocationName()),
         .Text = Localization::Format(shareText_, score),
         .PrepareScreens = PrepareTowerScreens,
         .RestoreScreens = RestoreTowerScreens});
}

void ShareButton::ShareCity() {
  const Locations::LocationInfo& city = *Utils::DataShareSystem::Instance()->CurrentLocation;
  // A name that isn't empty is shared as it is; only without one does the term supply the words.
  const std::string ownName = PlayersNameOf(city);
  Share({.SharedKey = Utils::PrefNames::CityScreenShared,
         .AnalyticsName = Utils::AnalyticsNames::ShareCity(city.Name),
         .Text = ownName.empty() ? Localization::Get(shareText_) : ownName,
         .PrepareScreens = PrepareCityScreens,
         .RestoreScreens = RestoreCityScreens});
}

void ShareButton::Share(Subject subject) {
  // A second capture would hide the screens again and write to the same file while the first is
  // still waiting.
  if (capture_.IsRunning()) return;
  capture_ = StartRoutine(TakeScreenshoot(subject));
  SecurePrefs::SetBool(subject.SharedKey, true);
  Utils::AnalyticsSystem::Instance()->NewDesignEvent(subject.AnalyticsName, 1);
  Sound::SoundSystem::Instance()->PlayClickSound();
  Utils::TriggerEvent(Events::FocusLoosedByAppEvent{});
}

// Takes the subject by value: the routine outlives the call to Share, so it needs its own strings.
Routine ShareButton::TakeScreenshoot(Subject subject) {
  subject.PrepareScreens();
  // The frame under way may still show the interface, so the picture is taken only after the next
  // one has begun.
  co_await EndOfFrame{};
  co_await NextFrame{};

  const std::string path = GetScreenshootPath();
  Bitmap picture;
  // A failure in here comes back as false, so the screens are restored either way and only the
  // sheet is left out.
  const bool written = Log::Guarded("taking a screenshot", [&] {
    // The name is the same each time, so the old file goes first and can't pass for the new
    // picture if a later step fails.
    Files::Remove(path);
    picture = Utils::TweenHelper::TakeScreenshoot();
    Files::Write(path, picture.ToPng());
  });
  subject.RestoreScreens();
  if (!written) co_return;
  Log::Info("Took screenshot to: {}", path);
  NativeShare::Share(subject.Text, path, std::move(picture));
}

}  // namespace Crownspire::UI
