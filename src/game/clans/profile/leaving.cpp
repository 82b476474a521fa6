/*
 * Takes the player out of their clan in the way their role demands. A member or deputy leaves at
 * once, a lone owner deletes the group, and any other owner first hands the clan to a successor.
 * The leave is chained behind the handover, so if that fails the promise fails too and the owner
 * stays in the clan.
 */
#include "game/clans/profile/leaving.h"
#include "game/clans/clans_service.h"
#include "game/online/client/nakama_client.h"

namespace Crownspire::Clans::Ui {
namespace {

constexpr char HandOverError[] = "Error when change owner";

Promise<> ChangeClanOwnerToZam(const ClanInfo& clan) {
  return ClansService::Instance()
      ->GetClanUsers(clan.Id, false)
      .Then([clan](const ClanUsers& users) {
        if (const ClanUser* successor = FindSuccessor(clan, users))
          return ClansService::ChangeClanOwner(clan.Id, successor->Id);
        Log::Warning("Can't find new clan owner");
        throw std::runtime_error(HandOverError);
      })
      .Then([](bool changed) {
        // A refused change arrives as false and not as an error. Throwing here is what stops the
        // leave that follows.
        if (!changed) throw std::runtime_error(HandOverError);
      });
}

}  // namespace

// The result points into `users` and is valid only as long as that list.
const ClanUser* FindSuccessor(const ClanInfo& clan, const ClanUsers& users) {
  const ClanMemberRole wanted = clan.SubAdminIds().empty() ? ClanMemberRole::Member : ClanMemberRole::SubAdmin;
  const ClanUser* best = nullptr;
  for (const ClanUser& user : users) {
    // With deputies at 40 and 90 crowns and a member at 500, the deputy with 90 is chosen, as the
    // role is matched before crowns are compared.
    if (clan.GetPlayerRole(user.Id) == wanted && (best == nullptr || user.Prestige > best->Prestige)) best = &user;
  }
  return best;
}

Promise<> LeaveMyClan() {
  return ClansService::Instance()->GetMyClan(false).Then([](const std::optional<ClanInfo>& clan) {
    if (!clan) return Promise<>::Resolved();
    // The id is copied because this runs after the handover, when the `clan` reference may have
    // ended.
    const auto leave = [clanId = clan->Id] { return ClansService::Instance()->LeaveClan(clanId); };
    if (clan->MyRole() != ClanMemberRole::Admin) return leave();
    if (clan->UsersCount == 1) return Cloud::NakamaClient::DeleteGroup(clan->Id);
    return ChangeClanOwnerToZam(*clan).Then(leave);
  });
}

}  // namespace Crownspire::Clans::Ui
