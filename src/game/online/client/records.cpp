/*
 * Converts between the server's JSON texts and the records that the game uses. Outgoing metadata
 * is stamped with the game's version, and for accounts with the device too, before it is encoded.
 * Incoming leaderboard records have their metadata, rank and score read separately, so one damaged
 * part doesn't cost the whole row.
 */
#include "game/online/client/records.h"

#include <utility>

#include "base/build_info.h"
#include "base/numbers.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Cloud {
namespace {

template <class Record>
Record DecodeOrEmpty(std::string_view json) {
  try {
    return Protocol::Decode<Record>(json);
  } catch (const JsonError&) {
    // Only a decoding error ends here; any other exception goes on to the caller.
    return {};
  }
}

}  // namespace

CloudUserMetadata::CloudUserMetadata(std::string facebookId)
    : UserMetadata{.FacebookId = std::move(facebookId),
                   .Version = std::string(BuildInfo::Version()),
                   .OsName = Utils::Mobile::Get().ThisDevice->OsName(),
                   .DeviceModel = Utils::Mobile::Get().ThisDevice->Model()} {}

std::string CloudUserMetadata::ToJson() const {
  return Protocol::Encode(*this);
}

CloudUserMetadata CloudUserMetadata::FromJson(std::string_view json) {
  return DecodeOrEmpty<CloudUserMetadata>(json);
}

CloudLeaderboardMetadata::CloudLeaderboardMetadata(std::string displayName, std::string avatar, std::string location)
    : RecordMetadata{.DisplayName = std::move(displayName),
                     .Avatar = std::move(avatar),
                     .Version = std::string(BuildInfo::Version()),
                     .Location = std::move(location)} {}

std::string CloudLeaderboardMetadata::ToJson() const {
  return Protocol::Encode(*this);
}

CloudLeaderboardMetadata CloudLeaderboardMetadata::FromJson(std::string_view json) {
  return DecodeOrEmpty<CloudLeaderboardMetadata>(json);
}

LeaderboardData LeaderboardData::FromRecord(const Protocol::LeaderboardRecord& record, bool isPrestige) {
  const auto metadata = CloudLeaderboardMetadata::FromJson(record.Metadata);
  // The server counts ranks from 0, so "0" becomes place 1. Text that is no number, or one too
  // large for an int, gives -1.
  const std::optional<std::int64_t> rank = ParseInt(record.Rank);
  // An unreadable score counts as 0. The conversion to float comes before the scaling, so 1250
  // hundredths give 12.5, not 12; whole numbers above 16,777,216 may be rounded.
  const auto score = static_cast<float>(ParseInt(record.Score).value_or(0));
  return {
      .UserId = record.OwnerId,
      .Place = rank && std::in_range<int>(*rank) ? *rank + 1 : -1,
      .DisplayName = metadata.DisplayName,
      .Score = isPrestige ? score / PrestigeScale : score,
      .Country = metadata.Location.empty() ? Utils::ResourceLoader::InternationalFlagCode : metadata.Location,
      .Avatar = metadata.Avatar,
      .IsPrestige = isPrestige,
  };
}

}  // namespace Crownspire::Cloud
