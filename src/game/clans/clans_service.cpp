/*
 * Keeps the player's clan and one member list in short-lived caches, and keeps the coin modifier
 * in step with the clan's challenge level. Fetches of the player's clan end in RememberMyClan,
 * which fills the cache, saves the level and updates the modifier; a failed fetch falls back on
 * the saved level. The readiness check and the unread count build on these cached answers.
 */
#include "game/clans/clans_service.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/clans/challenge/challenge_status.h"
#include "game/clans/chat/chat_memory.h"
#include "game/economy/modifiers/modificator.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"

namespace Crownspire::Clans {
namespace {

using Cloud::NakamaClient;
using MaybeClan = std::optional<ClanInfo>;
using Utils::PrefNames::ClanChallengeIndex;

// An empty time is never fresh, which is how ForgetMyClan forces a new request. An age of exactly
// ClanCacheSeconds still counts as fresh.
bool IsFresh(const std::optional<DateTime>& fetched) {
  return fetched && (Time::UtcNow() - *fetched).TotalSeconds() <= ClansService::ClanCacheSeconds;
}

// Takes two requests, as the first is used just for the group's id and the second brings the full
// record. A player without a group costs only the first.
Promise<MaybeClan> FetchMyClan() {
  return NakamaClient::GetMyGroup().Then([](const std::optional<Protocol::Group>& group) {
    if (!group) return Promise<MaybeClan>::Resolved(std::nullopt);
    return ClansService::GetClanById(group->Id).Then([](const ClanInfo& clan) { return MaybeClan(clan); });
  });
}

// The clan and users are captured by value because the time arrives later, when the caller's
// references may be gone.
Promise<bool> IsReadyNow(const ClanInfo& clan, const ClanUsers& users) {
  return Cloud::CloudService::Instance()->GetOnlineTime().Then(
      [clan, users](DateTime now) { return ChallengeStatus(clan, users, MyUserId(), now).IsReady(); });
}

// Counts only among the messages given: with a, b and c fetched and a and c seen, the result is 1.
int CountUnseen(const std::string& clanId, const std::vector<Protocol::ChannelMessage>& messages) {
  const std::vector<std::string> seen = ChatMemory::SeenMessages(clanId);
  return static_cast<int>(std::ranges::count_if(messages, [&seen](const Protocol::ChannelMessage& message) {
    return std::ranges::count(seen, message.MessageId) == 0;
  }));
}

}  // namespace

bool ClansService::CanUseGroups() {
  return Utils::ScoreSystem::Instance()->AllCrowns() >= ClanSettings::Get().MinPrestigeForClans;
}

void ClansService::OnEnable() {
  Scenes::ActiveSceneChanged().Connect(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
  WhenDisabled([this] { Scenes::ActiveSceneChanged().Disconnect(this); });
}

// The returned promise is ignored, since the call is made for its effect on the coin modifier. It
// passes by the cache so that the bonus matches the server's level when earning starts.
void ClansService::OnSceneLoaded(const std::string& scene) {
  // These are the scenes in which coins are earned.
  if (scene == Utils::SceneSystem::LocationSceneName || scene == Utils::SceneSystem::TowerSceneName) GetMyClan(false);
}

Promise<MaybeClan> ClansService::GetMyClan(bool takeCached) {
  // Being in no clan is cached too, so an empty myClan_ is a valid answer here. The user id check
  // keeps one account from getting another's clan.
  if (takeCached && myClanUserId_ == MyUserId() && IsFresh(lastClanUpdateTime_)) {
    return Promise<MaybeClan>::Resolved(myClan_);
  }
  return FetchMyClan()
      .While(this)
      .Then([this](const MaybeClan& clan) {
        RememberMyClan(clan);
        // The last saved level keeps the bonus going when the server can't be reached. The cached
        // clan and its time are left as they were.
        return clan;
      })
      .Catch([this](const std::exception&) { UpdateModifier(SecurePrefs::GetInt(ClanChallengeIndex)); });
}

Promise<ClanInfo> ClansService::RequireMyClan(bool takeCached) {
  return GetMyClan(takeCached).Then([](const MaybeClan& clan) {
    if (!clan) throw std::runtime_error("User not in clan");
    return *clan;
  });
}

void ClansService::RememberMyClan(const MaybeClan& clan) {
  myClan_ = clan;
  myClanUserId_ = MyUserId();
  lastClanUpdateTime_ = Time::UtcNow();
  // No clan is saved as level 0, so a later failed request can't bring back the bonus of a clan
  // the player has left.
  const int level = clan ? clan->ChallengeIndex() : 0;
  SecurePrefs::SetInt(ClanChallengeIndex, level);
  UpdateModifier(level);
}

// Keeps at most one modifier: a level of 0 or less destroys it, and a positive level updates the
// present one or creates it.
void ClansService::UpdateModifier(int challengeIndex) {
  if (challengeIndex <= 0) {
    if (clanModifier_) clanModifier_->Object().DestroyNow();
    return;
  }
  // With the default formula "2*x", level 3 gives 6.
  const double bonus = ClanSettings::Get().BonusAt(challengeIndex);
  if (clanModifier_) return clanModifier_->SetValue(bonus);
  clanModifier_ = &GameObject::Create("Clan_Modifier", Object()).AddComponent<Locations::CustomModifier>();
  clanModifier_->Init(Enums::ModificatorTypes::AllCoins, bonus);
}

// The cache holds one clan's members, so asking for another clan replaces them. A cached answer
// doesn't store the chat cards again.
Promise<ClanUsers> ClansService::GetClanUsers(const std::string& clanId, bool takeCached) {
  if (takeCached && clanId == clanUsersClanId_ && IsFresh(lastUsersUpdateTime_)) {
    return Promise<ClanUsers>::Resolved(clanUsers_);
  }
  return GetUsersByClanId(clanId).While(this).Then([this, clanId](const ClanUsers& users) {
    clanUsers_ = users;
    clanUsersClanId_ = clanId;
    lastUsersUpdateTime_ = Time::UtcNow();
    for (const ClanUser& user : users) {
      ChatMemory::StoreCard(clanId, user.Id,
                            {.DisplayName = user.DisplayName, .Avatar = user.Avatar, .Location = user.Location});
    }
    return users;
  });
}

// The clan and members may come from the cache, but the time is asked for on each call.
Promise<bool> ClansService::IsChallengeReady() {
  return GetMyClan(true).While(this).Then([this](const MaybeClan& clan) {
    if (!clan) return Promise<bool>::Resolved(false);
    return GetClanUsers(clan->Id, true).Then([clan](const ClanUsers& users) { return IsReadyNow(*clan, users); });
  });
}

// Each call for a player in a clan fetches the latest messages, so the count reaches no further
// back than that history.
Promise<int> ClansService::GetUnreadMessagesCount() {
  return GetMyClan(true).Then([](const MaybeClan& clan) {
    if (!clan) return Promise<int>::Resolved(0);
    return GetLatestMessages(clan->Id).Then(
        [clanId = clan->Id](const auto& messages) { return CountUnseen(clanId, messages); });
  });
}

}  // namespace Crownspire::Clans
