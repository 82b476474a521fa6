#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

struct RecordMetadata {
  std::string DisplayName{};
  std::string Avatar{};
  std::string Version{};
  /// A country code; on the challenge board, the clan's id.
  std::string Location{};

  void Visit(Fields& field) {
    field("DisplayName", DisplayName);
    field("Avatar", Avatar);
    field("Version", Version);
    field("Location", Location);
  }
};

struct LeaderboardRecord {
  std::string OwnerId{};
  /// Decimal texts. Ranks count from 0, and of equal scores the earlier one ranks first.
  std::string Score{};
  std::string Rank{};
  /// The JSON of a RecordMetadata.
  std::string Metadata{};

  void Visit(Fields& field) {
    field("OwnerId", OwnerId);
    field("Score", Score);
    field("Rank", Rank);
    field("Metadata", Metadata);
  }
};

struct RecordPage {
  /// The page of the whole board, best first.
  std::vector<LeaderboardRecord> Records{};
  /// The records of the owners that were asked for, best first.
  std::vector<LeaderboardRecord> OwnerRecords{};
  /// Empty on the last page.
  std::string NextCursor{};

  void Visit(Fields& field) {
    field("Records", Records);
    field("OwnerRecords", OwnerRecords);
    field("NextCursor", NextCursor);
  }
};

struct WriteRecord {
  static constexpr std::string_view Path = "/v1/leaderboards/write";
  using Reply = Empty;

  std::string BoardId{};
  std::int64_t Score = 0;
  /// Accepted and not used.
  std::int64_t Subscore = 0;
  std::string Metadata{};

  void Visit(Fields& field) {
    field("BoardId", BoardId);
    field("Score", Score);
    field("Subscore", Subscore);
    field("Metadata", Metadata);
  }
};

struct ListRecords {
  static constexpr std::string_view Path = "/v1/leaderboards/list";
  using Reply = RecordPage;

  std::string BoardId{};
  std::vector<std::string> OwnerIds{};
  int Limit = 1;
  std::string Cursor{};

  void Visit(Fields& field) {
    field("BoardId", BoardId);
    field("OwnerIds", OwnerIds);
    field("Limit", Limit);
    field("Cursor", Cursor);
  }
};

}  // namespace Crownspire::Protocol
