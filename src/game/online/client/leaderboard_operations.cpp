/*
 * Writes scores and reads leaderboards, turning the server's records into rows for the screens.
 * Loading a board goes through a paging helper that follows the cursor once at most, or takes the
 * owners' records when owners are given. The friends' board chains two loads: first the friend
 * list, then the records of those friends, which are merged back into the list.
 */
#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/connection.h"
#include "protocol/limits.h"

namespace Crownspire::Cloud {

using namespace Connection;

namespace {

using Rows = std::vector<LeaderboardData>;
using Friends = std::vector<FbUser>;

// A short friend list still asks for this many rows: 3 friends ask for 10, 40 for 40, and 250 for
// one full page.
constexpr int MinFriendsPageSize = 10;

Rows Append(Rows rows, const std::vector<Protocol::LeaderboardRecord>& records, bool isPrestige) {
  for (const auto& record : records) rows.push_back(LeaderboardData::FromRecord(record, isPrestige));
  return rows;
}

Promise<Rows> LoadPages(const Protocol::ListRecords& first, bool isPrestige) {
  // The inner lambda only borrows the request, so it has to be called before this one returns; the
  // second page's request is a local that is gone soon after.
  const auto ask = [](std::string logName, const Protocol::ListRecords& request) {
    return Logged(std::move(logName), [&request] { return Call(request); });
  };
  return ask("Load first leaderboard page", first).Then([=](const Protocol::RecordPage& page) {
    // Records asked for by owner come in their own list, and one page of them is all that is read.
    if (!first.OwnerIds.empty()) return Promise<Rows>::Resolved(Append({}, page.OwnerRecords, isPrestige));
    const Rows rows = Append({}, page.Records, isPrestige);
    // A page that isn't full is the last one wanted: a limit of 50 stops here, while a full page
    // with a cursor leads to the second.
    if (std::ssize(rows) != Protocol::MaxPageSize || page.NextCursor.empty()) return Promise<Rows>::Resolved(rows);

    Protocol::ListRecords second = first;
    second.Cursor = page.NextCursor;
    return ask("Load second leaderboard page", second).Then([rows, isPrestige](const Protocol::RecordPage& next) {
      return Append(rows, next.Records, isPrestige);
    });
  });
}

// Keeps the order of the friend list, not that of the ranks. A friend without a row keeps the
// default score of -1, and the board's name only fills in a missing one.
Friends WithScores(Friends friends, const Rows& rows) {
  for (const LeaderboardData& row : rows) {
    const auto owner = std::ranges::find(friends, row.UserId, &FbUser::NakamaId);
    if (owner == friends.end()) continue;
    owner->Prestige = row.Score;
    if (owner->Name.empty()) owner->Name = row.DisplayName;
  }
  return friends;
}

}  // namespace

Promise<> NakamaClient::WriteLeaderboardValue(std::string_view boardId, std::int64_t score,
                                              const std::string& displayName, const std::string& avatar,
                                              const std::string& location) {
  const std::string metadata = CloudLeaderboardMetadata(displayName, avatar, location).ToJson();
  return Send("UpdateLeaderboard",
              Protocol::WriteRecord{.BoardId = std::string(boardId), .Score = score, .Metadata = metadata});
}

Promise<> NakamaClient::WriteLeaderboardValue(std::string_view boardId, std::int64_t score,
                                              const std::string& displayName, const std::string& avatar) {
  const std::string country =
      SecurePrefs::GetString(Utils::PrefNames::MyLastCountry, Utils::ResourceLoader::InternationalFlagCode);
  return WriteLeaderboardValue(boardId, score, displayName, avatar, country);
}

Promise<Rows> NakamaClient::LoadLeaderboard(std::string_view boardId, int limit,
                                            const std::vector<std::string>& ownerIds, bool isPrestige) {
  const Protocol::ListRecords request{std::string(boardId), ownerIds, std::min(limit, Protocol::MaxPageSize)};
  // One time-out covers both pages together, and it starts only when the connection is there.
  return HandleConnection().Then([request, isPrestige] { return HandleTimeout(LoadPages(request, isPrestige)); });
}

Promise<std::optional<LeaderboardData>> NakamaClient::LoadMeInLeaderboard(std::string_view boardId, bool isPrestige) {
  // The user id is read when the request is made, because before the login there may be no session
  // to take it from. The board's name is copied, since the caller's view may not last that long.
  const auto ask = [board = std::string(boardId)] { return Call(Protocol::ListRecords{board, {Session().UserId()}}); };
  return Operation("LoadMeInLeaderboard", ask)
      .Then([isPrestige](const Protocol::RecordPage& page) -> std::optional<LeaderboardData> {
        if (page.OwnerRecords.empty()) return std::nullopt;
        return LeaderboardData::FromRecord(page.OwnerRecords.front(), isPrestige);
      });
}

Promise<Friends> NakamaClient::LoadFriends() {
  return Send("LoadFriends", Protocol::ListFriends{}).Then([](const Protocol::FriendList& list) {
    Friends friends;
    for (const auto& [account, state] : list.Friends) {
      // Pending invitations and banned accounts are left out, as is any state number that the enum
      // doesn't name.
      if (static_cast<FbUserFriendState>(state) != FbUserFriendState::Friend) continue;
      friends.push_back({.NakamaId = account.Id, .FacebookId = account.SocialId, .Name = account.DisplayName});
    }
    return friends;
  });
}

Promise<Friends> NakamaClient::LoadFriendsLeaderboard(std::string_view boardId, bool isPrestige) {
  return LoadFriends().Then([board = std::string(boardId), isPrestige](const Friends& friends) {
    // Without this return, the empty owner list would make the load fetch the top of the board
    // instead.
    if (friends.empty()) return Promise<Friends>::Resolved(friends);
    std::vector<std::string> owners;
    for (const FbUser& user : friends) owners.push_back(user.NakamaId);
    const int limit = std::clamp(static_cast<int>(owners.size()), MinFriendsPageSize, Protocol::MaxPageSize);
    return LoadLeaderboard(board, limit, owners, isPrestige).Then([friends](const Rows& rows) {
      return WithScores(friends, rows);
    });
  });
}

}  // namespace Crownspire::Cloud
