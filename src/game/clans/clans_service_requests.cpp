/*
 * Carries out the service's clan operations as calls to the server. Most are remote procedures:
 * the request type supplies the procedure id and the payload, and small templates differ in how
 * they read the reply. Joining, leaving, chat and challenge scores use dedicated client calls
 * instead. Leaving and the two clan edits also expire the cached clan, which is why they need the
 * service instance.
 */
#include <cmath>

#include "base/numbers.h"
#include "game/clans/clans_service.h"
#include "game/economy/score/score_system.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/current_save.h"
#include "protocol/board_ids.h"
#include "protocol/procedures.h"

namespace Crownspire::Clans {
namespace {

using Cloud::NakamaClient;
using Protocol::Encode;

// The request type alone picks the procedure, so an id can't be paired with another procedure's
// payload.
template <class Request>
Promise<std::string> AskForText(const Request& request) {
  return NakamaClient::CallRpc(Request::ProcedureId, Encode(request));
}

// Any reply other than the success text gives false, while a failed call rejects the promise.
template <class Request>
Promise<bool> AskForChange(const Request& request) {
  return AskForText(request).Then([](const std::string& reply) { return reply == Protocol::SuccessReply; });
}

// For procedures that must answer with a clan. An empty result becomes a rejection, so callers
// never have to check for one.
template <class Request>
Promise<ClanInfo> AskForClan(const Request& request) {
  return NakamaClient::CallRpc<ClanInfo>(Request::ProcedureId, Encode(request))
      .Then([](const std::optional<ClanInfo>& clan) {
        if (!clan) throw Cloud::NakamaException("The server's reply is unreadable");
        return *clan;
      });
}

template <class Item, class Request>
Promise<std::vector<Item>> AskForList(const Request& request) {
  return NakamaClient::CallRpcArray<Item>(Request::ProcedureId, Encode(request));
}

double MyCrowns() {
  return Utils::ScoreSystem::Instance()->AllCrowns();
}

}  // namespace

Promise<ClanInfo> ClansService::GetClanById(const std::string& clanId) {
  return AskForClan(Protocol::FetchGroupInfo{clanId});
}

Promise<ClanUsers> ClansService::GetUsersByClanId(const std::string& clanId) {
  return AskForList<ClanUser>(Protocol::GetClanUsers{clanId});
}

// The crowns are rounded down, so 12.7 is sent as 12 and the search doesn't count a crown the
// player hasn't fully earned.
Promise<std::vector<ClanSearchResult>> ClansService::GetRandomClans() {
  return AskForList<ClanSearchResult>(
      Protocol::FindRandomGroups{ClanSettings::Get().RandomClansSearchCount, ToInt64(std::floor(MyCrowns()))});
}

// AskForClan isn't used here because finding nothing is an ordinary answer. It becomes a default
// record, to be told by its empty id.
Promise<ClanSearchResult> ClansService::GetClanByCode(const std::string& code) {
  using Request = Protocol::FindGroupByCode;
  return NakamaClient::CallRpc<ClanSearchResult>(Request::ProcedureId, Encode(Request{code}))
      .Then([](const std::optional<ClanSearchResult>& found) { return found.value_or(ClanSearchResult()); });
}

// The join has to come first, as the history is requested by the channel id that it returns.
Promise<std::vector<Protocol::ChannelMessage>> ClansService::GetLatestMessages(const std::string& clanId) {
  return NakamaClient::JoinToGroupChat(clanId).Then([](const Protocol::Channel& channel) {
    return NakamaClient::GetChatHistory(channel.Id, ClanSettings::Get().MessageHistoryLoad, false);
  });
}

// The name and motto are copied into the handler because the creation request goes out only after
// the crowns step has succeeded.
Promise<ClanInfo> ClansService::CreateClan(const std::string& name, const std::string& motto) {
  // So that the new clan shows its founder's crowns from the start.
  return Cloud::CloudService::Instance()->CheckPrestigeSending().Then([name, motto] {
    return AskForClan(Protocol::CreateGroup{name, motto});
  });
}

Promise<> ClansService::JoinToClan(const std::string& clanId) {
  // Even a gain that is too small for the regular report may be the one that reaches the clan's minimum.
  const Saves::OnlineSaveData& save = *Cloud::CurrentSave();
  // The join waits for this report to succeed; sent side by side, it could be checked against the
  // old crowns.
  return Cloud::CloudService::SendTopPrestige(MyCrowns(), save.PlayerDisplayName, save.SelectedAvatar).Then([clanId] {
    return NakamaClient::JoinToGroup(clanId);
  });
}

// The cache expires only after a successful leave. The coin bonus itself changes with the next
// GetMyClan.
Promise<> ClansService::LeaveClan(const std::string& clanId) {
  return NakamaClient::LeaveFromGroup(clanId).While(this).Then([this] { ForgetMyClan(); });
}

// The cache expires on failure too, since an edit may have reached the server even if its reply
// was lost.
Promise<bool> ClansService::UpdateMotto(const std::string& clanId, const std::string& motto) {
  return AskForChange(Protocol::UpdateMotto{clanId, motto}).While(this).Finally([this] { ForgetMyClan(); });
}

Promise<bool> ClansService::UpdateMinPrestige(const std::string& clanId, int minPrestige) {
  return AskForChange(Protocol::UpdateGroupMinPrestige{clanId, minPrestige}).While(this).Finally([this] {
    ForgetMyClan();
  });
}

// Leaves the caches alone, so a caller that wants to see the new role must fetch with takeCached
// false, as ClanUsersTab does.
Promise<bool> ClansService::DemoteUser(const std::string& clanId, const std::string& userId) {
  return AskForChange(Protocol::DemoteClanUser{clanId, userId});
}

Promise<bool> ClansService::ChangeClanOwner(const std::string& clanId, const std::string& newAdminId) {
  return AskForChange(Protocol::ChangeClanOwner{clanId, newAdminId});
}

Promise<std::string> ClansService::GetTowerForChallenge() {
  return AskForText(Protocol::GetTowerForChallenge{});
}

// Nothing keeps the score here; if the write fails, the caller learns of it from the promise.
Promise<> ClansService::SendChallengeResult(const std::string& clanId, int score) {
  // On this board a record's location names the clan.
  const Saves::OnlineSaveData& save = *Cloud::CurrentSave();
  return NakamaClient::WriteLeaderboardValue(Protocol::ClanChallengeBoardId, score, save.PlayerDisplayName,
                                             save.SelectedAvatar, clanId);
}

}  // namespace Crownspire::Clans
