/*
 * Moves the game between its stores and the live managers, with lastSave_ as the record in
 * between. LoadAll reads the stores, repairs the record and hands its parts to the managers;
 * PrepareSave goes the other way, laying the managers' present state over a copy of lastSave_.
 * Fields that no manager owns are changed in lastSave_ by the event handlers, which is how they
 * reach the next save. The save methods first ask CanSave, while keepsNewerSave_ and retired_ mark
 * the times when the stores must not be overwritten by the running game.
 */
#include "game/economy/saves/save_system.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/find_by_name.h"
#include "game/economy/improvements/improvements_system.h"
#include "game/economy/saves/save_repair.h"
#include "game/economy/saves/save_stores.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/cloud_service.h"
#include "game/progression/achievements/achievement_system.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/progression/quests/quest_system.h"
#include "game/ui/buttons/online_buttons.h"
#include "game/ui/navigation/notices.h"
#include "game/ui/notch/phone_x_customizer.h"

namespace Crownspire::Saves {
namespace {

using Cloud::CloudService;
using Locations::BuildingsPool;
using Locations::LocationsList;
namespace PrefNames = Utils::PrefNames;

// A refusal comes back as a rejected promise, so the caller handles it on the same path as a send
// that failed.
Promise<> CancelCloudSave(const std::string& reason) {
  Log::Info("save to cloud cancel: {}", reason);
  return Promise<>::Rejected(std::runtime_error(reason));
}

std::vector<SimpleBuildingSaveData> DefaultDecorations(const std::string& city) {
  // For a city named A this gives "Defaults/ADefault", or "Defaults/ADefaultPhoneX" where
  // IsIPhoneX holds. If the asset can't be loaded, that is logged and the city gets no
  // decorations.
  const std::string asset =
      "Defaults/" + city + (UI::iPhoneX::PhoneXDetecter::IsIPhoneX() ? "DefaultPhoneX" : "Default");
  std::vector<SimpleBuildingSaveData> decorations;
  Log::Guarded("a city's default record",
               [&] { decorations = Utils::ResourceLoader::GetData<LocationSaveData>(asset)->Decorations; });
  return decorations;
}

/// Every building comes from its live state, whether or not its city is shown.
void WriteBuildings(OnlineSaveData& save) {
  const BuildingsPool& pool = *BuildingsPool::Instance();
  const Ref<Locations::Field> field = Locations::Field::Instance();
  for (LocationSaveData& city : save.Locations) {
    // Decorations aren't carried in a save, since RestoreBuildings takes them from the assets at
    // each load.
    city.Decorations.clear();
    city.UserBuildings.clear();
    for (const auto* building : pool.GetUserBuildingsByLocation(city.Name)) {
      city.UserBuildings.push_back(building->ToSaveData());
    }
    // Must follow any change to the flags, because a load rebuilds them from these ranges alone.
    city.ImprovementsRanges = EncodeImprovements(city.Improvements);
    // Only the city on the field has a live display name. The others keep the one that came with
    // the copy of lastSave_.
    if (field && field->Location != nullptr && field->Location->Name == city.Name) {
      city.UserDisplayName = field->UserDisplayName;
    }
  }
  save.Wonders.clear();
  for (const auto* wonder : pool.GetAllWonders()) save.Wonders.push_back({wonder->Name(), wonder->UpgradesUnlocked});
}

void RestoreAchievements(const OnlineSaveData& save) {
  Achievements::AchievementSystem& system = *Achievements::AchievementSystem::Instance();
  system.Init();
  for (const AchievementSaveData& record : save.Achievements) {
    if (Achievements::AbstractAchievement* achievement = system.Find(record.Name)) {
      achievement->SetLevel(record.Level);
    } else {
      // The record is also gone from the next save, because WriteProgression rebuilds the list
      // from the active achievements.
      Log::Error("Not finded achievement: {}", record.Name);
    }
  }
}

void WriteProgression(OnlineSaveData& save) {
  const Store::DailyGiftsService& gifts = *Store::DailyGiftsService::Instance();
  save.GiftsReceived = gifts.CurrentDay();
  save.GiftLastUseTime = DateText(gifts.LastUseTime());
  save.GiftsStreak = gifts.GiftsStreak();
  // This and the next value live in the preferences while the game runs; LoadAll puts them there
  // from the save.
  save.MaxGiftsStreak = SecurePrefs::GetInt(PrefNames::MaxGiftsStreak);
  save.PerfectStreakAchiev = SecurePrefs::GetInt(PrefNames::PerfectStreakAchiev);

  save.Achievements.clear();
  for (const auto* achievement : Achievements::AchievementSystem::Instance()->ActiveAchievements()) {
    save.Achievements.push_back({achievement->Data->SystemName, achievement->CurrentLevel()});
  }
  save.Quests.clear();
  for (const Quests::AbstractQuest* quest : Quests::QuestSystem::Instance()->AllQuests()) {
    // Only the names of completed quests are stored, so progress within an unfinished one isn't
    // part of this list.
    if (quest->Completed) save.Quests.push_back(quest->Data->SystemName);
  }
}

/// The device's login id lives in the encrypted store, and every save carries a copy. Should the store have lost it,
/// the copy brings the same account back. Only an id of this device's own form is taken.
bool RecoverDeviceId(const OnlineSaveData& save) {
  // An id already in the store wins, even if the save names another. The result tells LoadAll
  // whether the account is known.
  if (!SecurePrefs::GetString(PrefNames::NakamaUsedId).empty()) return true;
  if (!IsDeviceId(save.DeviceId)) return false;
  Log::Warning("The device's login id came back from the save");
  SecurePrefs::SetString(PrefNames::NakamaUsedId, save.DeviceId);
  SecurePrefs::Flush();
  return true;
}

}  // namespace

void SaveSystem::OnCreated() {
  for (const Avatars::AvatarData& avatar : Avatars::AvatarList::Free().Avatars) avatar.SetAsSeen();
}

void SaveSystem::OnEnable() {
  // These three events need nothing but a save, so the event type is named here. For the handlers
  // further down it follows from their parameter.
  Utils::ListenWhileActive<Events::GiftActivatedEvent>(this, &SaveSystem::SaveToAllLocation);
  Utils::ListenWhileActive<Events::BuildingMoveEndEvent>(this, &SaveSystem::SaveToAllLocation);
  Utils::ListenWhileActive<Events::X2BoosterUsed>(this, &SaveSystem::SaveToAllLocation);
  Utils::ListenWhileActive(this, &SaveSystem::OnAvatarSelect);
  Utils::ListenWhileActive(this, &SaveSystem::OnAvatarPurchase);
  Utils::ListenWhileActive(this, &SaveSystem::OnDisplayNameChanged);
  Utils::ListenWhileActive(this, &SaveSystem::OnGameOver);
  Utils::ListenWhileActive(this, &SaveSystem::OnImprovementActivate);
  Utils::ListenWhileActive(this, &SaveSystem::OnVideoAdReward);
  Utils::ListenWhileActive(this, &SaveSystem::OnMyRatingUpdated);
  StartAutosaveTimer();
}

// Losing the focus writes the file alone. LoadFromStores prefers a readable file to the copy in
// the preferences, so the copy may lag behind.
void SaveSystem::OnFocus(bool focused) {
  if (!focused) SaveOnlyToFile();
}

void SaveSystem::Update() {
  autosaveTimer_.Advance(Time::DeltaTime());
  retryTimer_.Advance(Time::DeltaTime());
}

void SaveSystem::StartAutosaveTimer() {
  autosaveTimer_.Start(AutoSaveTime, [this] {
    // The next round starts before the save, so an exception from the save can't end the autosave.
    StartAutosaveTimer();
    SaveToAllLocation();
  });
}

void SaveSystem::LoadAll() {
  StoredGame stored = LoadFromStores();
  // A newer version's save comes without a record, so a default game is played below. This flag
  // keeps that game from being stored over the newer one.
  keepsNewerSave_ = stored.Outcome == LoadOutcome::Newer;
  if (!stored.Save) Log::Info("Load default save");
  lastSave_ = stored.Save ? std::move(*stored.Save) : GetDefaultSave();
  // The default record passes through here too: its cities hold just their names until the repair
  // gives them their improvement flags.
  RepairSave(*lastSave_, LocationsList::Shipped());
  // The id is recovered before the notices are chosen, as the one about a lost account depends on
  // it.
  TellHowTheGameCameBack(stored.Outcome, RecoverDeviceId(*lastSave_));

  // Should the load fail halfway, the managers' part of a game must not be written over the whole one.
  retired_ = true;
  Utils::ScoreSystem::Instance()->Init(*lastSave_);
  Store::DailyGiftsService::Instance()->Init(*lastSave_);
  SecurePrefs::SetInt(PrefNames::MaxGiftsStreak, lastSave_->MaxGiftsStreak);
  SecurePrefs::SetInt(PrefNames::PerfectStreakAchiev, lastSave_->PerfectStreakAchiev);
  RestoreAchievements(*lastSave_);
  RestoreBuildings();
  Quests::QuestSystem::Instance()->Init(lastSave_->Quests);
  Locations::ImprovementsSystem::Instance()->LoadImprovements();
  // Reached only if each step above returned. After an exception the flag stays set, and
  // WhyNothingIsSaved goes on giving a reason.
  retired_ = false;
}

void SaveSystem::TellAboutNewerSave() {
  UI::ShowNotice("SaveNewerPopup", "stored.newer_title", "stored.newer");
}

void SaveSystem::TellHowTheGameCameBack(LoadOutcome outcome, bool accountKnown) const {
  // Nothing was loaded in this case, so the notices about accounts and sign-in below would speak
  // of a default record.
  if (outcome == LoadOutcome::Newer) return TellAboutNewerSave();
  if (outcome == LoadOutcome::Repaired) {
    UI::ShowNotice("SaveRepairedPopup", "stored.rolled_back_title", "stored.repaired");
  } else if (outcome == LoadOutcome::RolledBack) {
    UI::ShowNotice("SaveRolledBackPopup", "stored.rolled_back_title", "stored.rolled_back");
  } else if (outcome == LoadOutcome::Lost) {
    UI::ShowNotice("SaveLostPopup", "stored.lost_title", "stored.lost");
  }
  // Where the game itself is lost, that says it all.
  const bool storeLost = PrefFiles::SecureFound() == PrefFiles::Found::Damaged && outcome != LoadOutcome::Lost;
  if (!accountKnown && storeLost) {
    UI::ShowNotice("AccountLostPopup", "stored.account_lost_title", "stored.account_lost");
  }
  // The save says that the player was signed in, but the sign-in was lost with the store.
  const bool storeWhole = PrefFiles::SecureFound() == PrefFiles::Found::Sound;
  // An empty token alone is no reason to ask: with a sound store, the player simply isn't signed
  // in.
  if (!storeWhole && !lastSave_->FacebookId.empty() && SecurePrefs::GetString(PrefNames::SignInToken).empty()) {
    UI::ShowNotice("SignInAgainPopup", "stored.sign_in_again_title", "stored.sign_in_again",
                   UI::NoticeAction{"sign_in.submit", UI::Buttons::FbLoginButton::FbLogin});
  }
}

// Follows a run of failures: three failed saves and then a good one give one notice, three retries
// started and one log line about the recovery.
void SaveSystem::NoteSaveResult(bool stored) {
  if (stored) {
    // The exchange clears the flag and returns its former value, so the line is logged only on the
    // first success after a failure.
    if (std::exchange(savesFailing_, false)) Log::Info("The game is saved again");
    return retryTimer_.Drop();
  }
  if (!std::exchange(savesFailing_, true)) {
    // A data folder that is gone, as on a disk that was disconnected, needs its disk back rather than space.
    if (!Files::Exists(UserFolders::Data())) {
      UI::ShowNotice("SaveFolderPopup", "stored.disk_title", "stored.folder");
    } else {
      UI::ShowNotice("SaveFailedPopup", "stored.disk_title", "stored.disk");
    }
  }
  // The retry is a full save, even when the attempt that failed wrote only the file. If it fails
  // as well, it comes back here and starts the timer again.
  retryTimer_.Start(RetrySaveTime, [this] { SaveToAllLocation(); });
}

void SaveSystem::RestoreBuildings() {
  BuildingsPool& pool = *BuildingsPool::Instance();
  for (LocationSaveData& city : lastSave_->Locations) {
    // Replaces whatever decorations the record holds, so a changed default layout reaches existing
    // games.
    city.Decorations = DefaultDecorations(city.Name);
    pool.OnLoadComplete(city);
  }
  // Runs once the pool has been given the cities one by one, and gets the whole record.
  pool.ActivateBuildings(*lastSave_);
  for (Locations::WonderBuilding* wonder : pool.GetAllWonders()) {
    // A wonder without a record in the save isn't initialised here.
    if (const WonderSaveData* record = FindByName(lastSave_->Wonders, wonder->Name())) wonder->Init(record->Upgrades);
  }
}

OnlineSaveData SaveSystem::GetDefaultSave() {
  const auto& settings = Utils::OtherSettings::Get();
  OnlineSaveData save;
  save.UpdatedAt = Time::UtcNow();
  save.SelectedAvatar = settings.DefaultAvatar;
  save.PlayerDisplayName = settings.DefaultDisplayName();
  // A name is enough for a city, since RepairSave completes the record.
  for (const auto& city : LocationsList::Shipped().Locations) save.Locations.push_back({.Name = city.Name});
  for (const auto& achievement : Achievements::AchievementList::Shipped().Achievements) {
    save.Achievements.push_back({achievement.SystemName});
  }
  for (const auto& wonder : Locations::BuildingsList::Wonders().Buildings) save.Wonders.push_back({wonder.Name});
  return save;
}

// Needs a loaded game: value() throws without one, which is why callers ask CanSave first.
OnlineSaveData SaveSystem::PrepareSave() const {
  // Starting from a copy carries over what no manager writes back, such as the purchases and the
  // count of tower games.
  OnlineSaveData save = lastSave_.value();
  save.UpdatedAt = Time::UtcNow();
  save.DeviceId = SecurePrefs::GetString(PrefNames::NakamaUsedId);
  save.FacebookId = CloudService::FacebookId();
  Utils::ScoreSystem::Instance()->WriteTo(save);
  WriteProgression(save);
  WriteBuildings(save);
  return save;
}

// Empty means that saving is allowed; otherwise the first reason that applies is given. The views
// point at string literals, so a text put together inside this function would be gone when the
// caller reads it.
std::string_view SaveSystem::WhyNothingIsSaved() const {
  if (!lastSave_) return "no game is loaded";
  if (keepsNewerSave_) return "a newer version's save is kept on this device";
  if (retired_) return "another game is stored for the restart";
  return {};
}

void SaveSystem::SaveToAllLocation() {
  if (!CanSave()) return;
  const OnlineSaveData save = PrepareSave();
  *lastSave_ = save;
  NoteSaveResult(SaveToFileAndPrefs(save));
  // The account's record is written only for a signed-in player who has autosave on. Otherwise the
  // cloud still gets the save, under the other kind of record.
  const bool toAccount = CloudService::IsFacebookLoggedIn() && SecurePrefs::GetBool(PrefNames::AutosaveEnabled);
  if (const Ref<CloudService> cloud = CloudService::Existing()) {
    cloud->SendSaveToCloud(save,
                           toAccount ? CloudService::NakamaSaveFbRecord : CloudService::NakamaSaveWithoutFbRecord);
  }
}

// Leaves the preference copy as it was. If SaveToPrefs had marked the file as outdated, the mark
// names the old contents by checksum and so doesn't hold for a file with new ones.
void SaveSystem::SaveOnlyToFile() {
  if (!CanSave()) return;
  // The guard covers the gathering of the state as well as the write, so a failure in either shows
  // the notice and starts the retry.
  NoteSaveResult(Log::Guarded("saving to the file", [&] {
    const OnlineSaveData save = PrepareSave();
    // lastSave_ is replaced only after this returns, so a failed write leaves the record in memory
    // as it was.
    SaveToTextFile(GetSavePath(), save);
    *lastSave_ = save;
  }));
}

void SaveSystem::SaveOnlyToPrefs() {
  if (!CanSave()) return;
  const OnlineSaveData save = PrepareSave();
  *lastSave_ = save;
  // Marks the present file as outdated, so the next load prefers this copy to it.
  SaveToPrefs(save);
}

Promise<> SaveSystem::SaveOnlyToCloud(bool force) {
  // Asked before CanSave so that the caller hears this particular reason.
  if (keepsNewerSave_) return CancelCloudSave("A save from a newer version of the game stands on this device");
  if (!CanSave()) return CancelCloudSave("No game is running");
  if (!CloudService::IsFacebookLoggedIn()) return CancelCloudSave("Facebook logged off");
  // Force overrides the player's autosave setting but not the need to be signed in.
  if (!force && !SecurePrefs::GetBool(PrefNames::AutosaveEnabled)) return CancelCloudSave("Autosave turn off");
  const OnlineSaveData save = PrepareSave();
  *lastSave_ = save;
  return CloudService::Instance()->SendSaveToCloud(save, CloudService::NakamaSaveFbRecord, force);
}

// Stores another game in place of the running one. On success the running game is retired, and its
// later saves can't overwrite the new one; the managers still hold the old state until LoadAll
// runs. On false, lastSave_ and the running game are untouched by the offered record.
bool SaveSystem::SetLastSave(const OnlineSaveData& save) {
  if (keepsNewerSave_) {
    Log::Warning("Another save would replace one from a newer version of the game");
    return false;
  }
  // Works on a copy, since the repair changes the record and the caller's must stay as it is.
  OnlineSaveData repaired = save;
  RepairSave(repaired, LocationsList::Shipped());
  // A record from the cloud names the device that wrote it; the one stored here must name this device.
  repaired.DeviceId = SecurePrefs::GetString(PrefNames::NakamaUsedId);
  if (!SaveToFileAndPrefs(repaired)) {
    // The refused copy still waits in the preferences for their next flush.
    SaveOnlyToPrefs();
    return false;
  }
  // Set only after the stores have accepted the record; earlier, it would also block the fallback
  // save above.
  retired_ = true;
  lastSave_ = repaired;
  return true;
}

void SaveSystem::DeleteAll() {
  // Comes before the deletion, so a save set off by a timer or an event afterwards can't bring the
  // old game back.
  retired_ = true;
  DeleteStores();
}

void SaveSystem::OnAvatarSelect(const Events::AvatarSelectEvent& event) {
  // The change must be made in lastSave_ before saving, because PrepareSave starts from it. An
  // event that arrives before a game is loaded makes value() throw.
  lastSave_.value().SelectedAvatar = event.AvatarData->SystemName;
  SaveToAllLocation();
}

void SaveSystem::OnAvatarPurchase(const Events::AvatarPurchaseEvent& event) {
  lastSave_.value().Purchases.push_back(event.AvatarData->SystemName);
  SaveToAllLocation();
}

void SaveSystem::OnDisplayNameChanged(const Events::DisplayNameChanged& event) {
  // An empty name is ignored, and the former one stays.
  if (event.NewName.empty()) return;
  lastSave_.value().PlayerDisplayName = event.NewName;
  Prefs::SetInt(PrefNames::DisplayNameChanged, 1);
  SaveToAllLocation();
}

void SaveSystem::OnGameOver(const Events::GameOverEvent& event) {
  // A game that ends with ContinueUsed set adds nothing to the count, but the save still follows.
  if (!event.ContinueUsed) ++lastSave_.value().TowerGamesCount;
  SaveToAllLocation();
}

void SaveSystem::OnImprovementActivate(const Events::ImprovementActivateEvent& event) {
  LocationSaveData* city = lastSave_.value().FindLocation(event.Location->Name);
  if (city == nullptr) return;
  // RepairCity gave the list one flag per improvement of the city; at() throws for an index beyond
  // that.
  city->Improvements.at(event.Improvement->Index) = true;
  SaveOnlyToFile();
}

void SaveSystem::OnVideoAdReward(const Events::VideoAdRewardEvent& /*event*/) {
  // Doesn't save by itself; the new count goes out with the next save.
  ++lastSave_.value().VideoAdCount;
}

void SaveSystem::OnMyRatingUpdated(const Events::MyPrestigeRatingUpdated& event) {
  if (event.Me != nullptr) RecordLeaderboardPlace(static_cast<int>(event.Me->Place));
}

// Keeps the best place, where a lower number is better, beside the latest one. From a top of -1, a
// place of 40 sets both; 55 then changes only the current one; 12 sets both again.
void SaveSystem::RecordLeaderboardPlace(int place) {
  OnlineSaveData& save = lastSave_.value();
  // A negative top means that no place is recorded yet, so the first positive place is taken. A
  // place of zero or less never becomes the top but is still stored as the current one.
  if (place > 0 && (place < save.LeaderboardTopResult || save.LeaderboardTopResult < 0)) {
    save.LeaderboardTopResult = place;
  }
  save.LeaderboardCurrentResult = place;
}

}  // namespace Crownspire::Saves
