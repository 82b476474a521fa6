#include "server/leaderboards/leaderboards.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/digest.h"
#include "protocol/board_ids.h"
#include "protocol/leaderboards.h"
#include "protocol/limits.h"
#include "server/accounts/accounts.h"
#include "server/clans/challenge.h"
#include "server/clans/roster.h"
#include "server/core/unicode_text.h"
#include "server/core/validation.h"
#include "server/leaderboards/ranking.h"

namespace Crownspire::Server {
namespace {

/// A board that resets is simply another ranking in each period.
Ranking CurrentRanking(Call& call, const std::string& boardId) {
  if (boardId == Protocol::PrestigeBoardId || boardId == Protocol::ClansBoardId) return {call.Db, boardId};
  const CivilTime today = call.Now.Civil();
  const std::string month = fmt::format("{}/{:04}-{:02}", boardId, today.Year, today.Month);
  if (boardId == Protocol::ClanChallengeBoardId) return {call.Db, fmt::format("{}-{:02}", month, today.Day)};
  Require(std::ranges::count(Protocol::TowerBoards, boardId, &Protocol::TowerBoard::Id) > 0, ErrorCode::NotFound,
          "There is no such leaderboard");
  return {call.Db, month};
}

void WriteRecord(Call& call, const Protocol::WriteRecord& request) {
  Require(request.BoardId != Protocol::ClansBoardId, ErrorCode::Forbidden, "Only the server writes this leaderboard");
  Ranking ranking = CurrentRanking(call, request.BoardId);
  auto metadata = Protocol::Decode<Protocol::RecordMetadata>(request.Metadata);
  metadata.DisplayName = NameForOthers(call.Db, call.UserId, metadata.DisplayName);
  CheckPlayerCard(metadata.DisplayName, metadata.Avatar, metadata.Location);
  CheckText("The version", metadata.Version, 0, Protocol::MaxDescriptionLength);

  if (request.BoardId == Protocol::PrestigeBoardId) {
    CheckRange("The score", request.Score, 0, Protocol::MaxPrestigeScore);
    ranking.Set(call.UserId, request.Score, Protocol::Encode(metadata), call.Now);
    // Asked without waiting, so that the write of a player in no clan, as most are, costs no round trip of its own.
    FindMemberThen(call.Db, call.UserId, [&db = call.Db, now = call.Now](const std::optional<Member>& member) {
      if (member) RefreshClanPrestige(db, now, member->ClanId);
    });
    return;
  }
  CheckRange("The score", request.Score, 0, Protocol::MaxTowerScore);
  if (request.BoardId == Protocol::ClanChallengeBoardId) RecordChallengeResult(call, metadata.Location, request.Score);
  ranking.Set(call.UserId, request.Score, Protocol::Encode(metadata), call.Now, Keeping::Best);
}

std::string MakeCursor(const Call& call, const std::string& boardId, const std::string& sortKey) {
  return sortKey + '.' + call.Env.Secrets.Sign("cursor", boardId + sortKey);
}

std::string ReadCursor(const Call& call, const Protocol::ListRecords& request) {
  std::string sortKey = request.Cursor.substr(0, request.Cursor.find('.'));
  Require(request.Cursor.empty() || Digest::SecretsEqual(request.Cursor, MakeCursor(call, request.BoardId, sortKey)),
          ErrorCode::BadRequest, "The cursor is not valid");
  return sortKey;
}

Protocol::LeaderboardRecord ToWire(RankedRecord record, std::int64_t rank) {
  return {std::move(record.OwnerId), std::to_string(record.Score), std::to_string(rank), std::move(record.Metadata)};
}

std::vector<Protocol::LeaderboardRecord> OwnerRecords(Connection& db, const Ranking& ranking,
                                                      const std::vector<std::string>& ownerIds) {
  // Asked all at once, so that a friends' board costs one round trip however many friends it shows.
  std::map<std::int64_t, RankedRecord> byRank;
  for (const std::string& ownerId : ownerIds) {
    ranking.FindPlacedThen(ownerId, [&byRank](std::optional<PlacedRecord> placed) {
      if (placed) byRank.emplace(placed->Rank, std::move(placed->Record));
    });
  }
  db.Flush();
  std::vector<Protocol::LeaderboardRecord> records;
  for (auto& [rank, record] : byRank) records.push_back(ToWire(std::move(record), rank));
  return records;
}

Protocol::RecordPage ListRecords(Call& call, const Protocol::ListRecords& request) {
  CheckRange("The limit", request.Limit, 1, Protocol::MaxPageSize);
  CheckRange("The number of owners", std::ssize(request.OwnerIds), 0, Protocol::MaxPageSize);
  const Ranking ranking = CurrentRanking(call, request.BoardId);
  // One more than was asked for tells whether another page follows. The page travels with the owners' ranks.
  const std::string after = ReadCursor(call, request);
  LaterRecords laterPage = ranking.AfterLater(after, request.Limit + 1);
  Protocol::RecordPage page{.OwnerRecords = OwnerRecords(call.Db, ranking, request.OwnerIds)};
  auto records = laterPage.Take();
  if (std::ssize(records) > request.Limit) {
    records.pop_back();
    page.NextCursor = MakeCursor(call, request.BoardId, records.back().SortKey);
  }
  // The first page starts at the top, where there is nothing to count.
  std::int64_t rank = after.empty() || records.empty() ? 0 : ranking.RankOf(records.front().SortKey);
  page.Records.reserve(records.size());
  for (RankedRecord& record : records) page.Records.push_back(ToWire(std::move(record), rank++));
  return page;
}

}  // namespace

void AddLeaderboardRoutes(Routes& routes) {
  routes.Add(Lane::Write, WriteRecord);
  // A first page and its owners' ranks are one round trip; a later page asks for its first rank after it.
  routes.Add(Lane::Read, ListRecords).SingleRead = true;
}

}  // namespace Crownspire::Server
