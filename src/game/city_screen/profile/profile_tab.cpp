/*
 * Fills the profile tab with the player's figures and steers its friends card between loading,
 * signing in, no friends and a list. The figures are read anew in each Update, while the friends
 * come from a cache that belongs to the run and not to the tab. OnEnable draws what the cache
 * holds and then asks for newer friends if it is stale. The reply goes into the cache first, and
 * UpdateFbView then picks the card's state from the login and the cache.
 */
#include "game/city_screen/profile/profile_tab.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/city_screen/profile/friends_scroll_panel.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/income/automatic_income.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/failure_term.h"
#include "game/online/cloud_service.h"
#include "game/ui/navigation/main_ui_system.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {
namespace {

using Cloud::CloudService;
using Utils::ScoreSystem;

/// What outlasts the tab, and so a change of city.
struct FriendsCache {
  /// The account whose friends these are.
  std::string FacebookId;
  std::optional<std::vector<Cloud::FbUser>> Friends;
  // A failed load sets this too, so reopening the tab within the interval doesn't ask again.
  DateTime LastUpdate;
  // True while a login or a load is under way; FacebookLogin ignores presses until it is cleared.
  bool WaitResponse = false;
};

/// It starts afresh whenever the account has changed, wherever the player signed out.
FriendsCache& Cache() {
  FriendsCache& cache = Utils::RunState<FriendsCache>();
  // The comparison runs on each call, and a changed account resets the time and the waiting flag
  // along with the friends.
  if (const std::string account = CloudService::FacebookId(); cache.FacebookId != account)
    cache = {.FacebookId = account};
  return cache;
}

// Below PrestigeForRating there is no place to show. From there on a saved result of 57 gives
// "57", and one of 0 or less gives ">200".
std::string PlaceText(double crowns) {
  if (crowns < Utils::OtherSettings::Get().PrestigeForRating) return Localization::Get("profile.no_place");
  const int place = Saves::SaveSystem::Instance()->GetLastSave()->LeaderboardCurrentResult;
  return place > 0 ? std::to_string(place) : ">" + std::to_string(ProfileTab::LeaderboardTopCount);
}

}  // namespace

double ProfileTab::CalcCps(std::string_view location) {
  return Locations::AutomaticCps(Locations::BuildingsPool::Instance()->GetUserBuildingsByLocation(location));
}

void ProfileTab::OnEnable() {
  using Utils::ResourceLoader;
  HideTooltips();
  flagImage_->SetSprite(ResourceLoader::GetFlag(
      SecurePrefs::GetString(Utils::PrefNames::MyLastCountry, ResourceLoader::InternationalFlagCode)));
  UpdateStats();
  UpdateFbView();
  // This comes after UpdateFbView, so the cached friends are on the screen while newer ones load.
  // A list 45 seconds old is left alone, one 61 seconds old is fetched again.
  const bool stale = (Time::UtcNow() - Cache().LastUpdate).TotalSeconds() > FriendsUpdateIntervalSec;
  if (CloudService::IsFacebookLoggedIn() && stale) UpdateFriendsLeaderboard();
}

void ProfileTab::HideTooltips() {
  prestigeTooltip_->SetActive(false);
  ratingTooltip_->SetActive(false);
}

void ProfileTab::UpdateStats() {
  using Utils::NumberFormat::ToFormattedString;
  const ScoreSystem& score = *ScoreSystem::Instance();
  const std::string& city = ShownCity().Name;
  prestigeText_->SetText(ToFixed(score.AllCrowns(), 2));
  cityCoinsText_->SetText(ToFormattedString(score.GetCapital(city), '.', 0));
  cpsText_->SetText(ToFormattedString(CalcCps(city), '.', 0));
  ratingText_->SetText(PlaceText(score.AllCrowns()));
}

// One of the four panels is on at a time, as they share the same space. The account buttons join
// the two states that follow a sign-in, and are hidden during Loading.
void ProfileTab::SetState(UiStates state) {
  spinnerPanel_->SetActive(state == UiStates::Loading);
  anonPanel_->SetActive(state == UiStates::NeedLogin);
  fbNotHaveFriendsPanel_->SetActive(state == UiStates::NoFriends);
  friendsScrollPanel_->Object().SetActive(state == UiStates::HaveFriends);
  accountButtons_->SetActive(state == UiStates::NoFriends || state == UiStates::HaveFriends);
}

void ProfileTab::ShowNeedLogin(std::string_view errorTerm) {
  if (!errorTerm.empty()) fbLoginError_->GetComponent<Text>()->SetTerm(errorTerm);
  fbLoginError_->SetActive(!errorTerm.empty());
  reward_->Object().SetActive(!ScoreSystem::Instance()->FacebookRewardReceived);
  reward_->SetValue("+" + std::to_string(Utils::OtherSettings::Get().GemsByFacebookLogin), Enums::Currency::Gems);
  SetState(UiStates::NeedLogin);
}

void ProfileTab::UpdateFbView() {
  const auto& friends = Cache().Friends;
  if (!CloudService::IsFacebookLoggedIn()) return ShowNeedLogin();
  // A list that was never loaded and one that came back empty look the same here.
  if (!friends || friends->empty()) return SetState(UiStates::NoFriends);
  friendsScrollPanel_->ShowFriends(*friends);
  SetState(UiStates::HaveFriends);
}

void ProfileTab::UpdateFriendsLeaderboard() {
  Cache().WaitResponse = true;
  // During a refresh the list already there stays visible; the spinner is for when there is none.
  if (!Cache().Friends) SetState(UiStates::Loading);

  // The reply may come after the tab is gone, so the tab is held as a Ref and tested, while the
  // cache is written without it. The account is the one at the time of the request: if another has
  // signed in since, the reply isn't stored as that player's friends.
  const auto keep = [tab = Ref<ProfileTab>(this),
                     account = Cache().FacebookId](std::optional<std::vector<Cloud::FbUser>> friends) {
    if (Cache().FacebookId == account) Cache() = {account, std::move(friends), Time::UtcNow(), false};
    if (tab) tab->UpdateFbView();
  };
  CloudService::LoadFriendsLeaderboard().Then(keep).Catch([keep](const std::exception&) { keep(std::nullopt); });
}

void ProfileTab::FacebookLogin() {
  if (Cache().WaitResponse) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  if (CloudService::IsFacebookLoggedIn()) return UpdateFriendsLeaderboard();

  SetState(UiStates::Loading);
  Cache().WaitResponse = true;
  // Finally stands before While(this), so clearing the flag doesn't depend on the tab; a flag left
  // set would block later presses. It also has to run before Then, where UpdateFriendsLeaderboard
  // sets the flag again for its own request.
  CloudService::FacebookLogin()
      .Finally([] { Cache().WaitResponse = false; })
      .While(this)
      .Then([this](bool cancelled) {
        if (cancelled) return ShowNeedLogin();
        UpdateFriendsLeaderboard();
        MainUiSystem::Instance()->AddPopupAsLast(Enums::Popups::CloudAutosave);
      })
      .Catch([tab = Ref<ProfileTab>(this)](const std::exception& error) {
        if (tab) tab->ShowNeedLogin(Cloud::FailureTerm(error, "sign_in.unreachable"));
      });
}

void ProfileTab::FacebookLogout() {
  // The friends are forgotten at once, without waiting for the sign-out. The view is redrawn
  // whether that succeeds or fails, from the login state at that moment.
  Cache() = {};
  CloudService::FacebookLogout().While(this).Finally([this] { UpdateFbView(); });
}

}  // namespace Crownspire::UI
