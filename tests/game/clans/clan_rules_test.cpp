/*
 * Checks the clan rules that need no server: reading metadata, ranking, the choice of a successor,
 * the state of the challenge and the writing of chat times. Clans and members are built by hand
 * and the moment is passed in, so no result depends on the real clock. The challenge rows also go
 * through stored preferences.
 */
#include <gmock/gmock.h>

#include "engine/prefs/prefs.h"
#include "game/clans/challenge/challenge_status.h"
#include "game/clans/chat/message_time.h"
#include "game/clans/profile/leaving.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::Clans {
namespace {

ClanInfo ClanWith(const std::string& metadata) {
  ClanInfo clan;
  clan.AdminId = "owner";
  clan.Metadata = metadata;
  return clan;
}

// Designated initialisers cannot name inherited members, so the inner braces fill the base class.
ClanUser Member(const std::string& id, double prestige) {
  return {{.Id = id, .Prestige = prestige}};
}

TEST(ClanRecords, EmptyBracesAreAnEmptyListOnlyForTheDeputies) {
  // Braces in the motto must survive, while an empty object in place of the deputies' list reads
  // as no deputies.
  const ClanInfo clan = ClanWith(R"({"Motto":"a {} b","ChallengeIndex":2,"SubAdminIds":{}})");
  EXPECT_EQ(clan.Motto(), "a {} b");
  EXPECT_EQ(clan.ChallengeIndex(), 2);
  EXPECT_THAT(clan.SubAdminIds(), testing::IsEmpty());
}

TEST(ClanRecords, UnreadableMetadataGivesAClanWithoutABonus) {
  // The last text is sound JSON with index 3, but one member of the wrong type spoils the whole
  // record, so 0 comes back.
  for (const char* metadata : {"", "[1]", "{\"Motto\":", R"({"ChallengeIndex":3,"SubAdminIds":7})"}) {
    EXPECT_EQ(ClanWith(metadata).ChallengeIndex(), 0) << metadata;
  }
}

TEST(ClanRecords, MembersAreRankedByTheirExactCrowns) {
  // The crowns differ by less than 0.001, so rounding them first would lose the order. The owner
  // is listed among the deputies too and still counts as Admin.
  const ClanUsers ranked = RankUsers({Member("a", 10.0001), Member("owner", 10.0004), Member("b", 10.0008)},
                                     ClanWith(R"({"SubAdminIds":["b","owner"]})"), RankBy::Prestige);
  std::vector<std::tuple<int, std::string, ClanMemberRole>> rows;
  for (const ClanUser& user : ranked) rows.emplace_back(user.Number, user.Id, user.Role);
  using enum ClanMemberRole;
  EXPECT_THAT(rows, testing::ElementsAre(std::tuple(1, "b", SubAdmin), std::tuple(2, "owner", Admin),
                                         std::tuple(3, "a", Member)));
}

TEST(ClanRecords, TheSuccessorIsTheBestDeputyOrElseTheFirstBestMember) {
  // Deputies go before plain members: b with 2 crowns beats a with 1, and c with 50 is passed
  // over. Without deputies c and d tie at 50 and the earlier one wins. The owner is no candidate,
  // so an owner alone has no successor.
  const ClanUsers users{Member("owner", 99), Member("a", 1), Member("b", 2), Member("c", 50), Member("d", 50)};
  EXPECT_EQ(Ui::FindSuccessor(ClanWith(R"({"SubAdminIds":["a","b"]})"), users)->Id, "b");
  EXPECT_EQ(Ui::FindSuccessor(ClanWith("{}"), users)->Id, "c");
  EXPECT_EQ(Ui::FindSuccessor(ClanWith("{}"), {users.front()}), nullptr);
}

TEST(ClanChallenge, ATryNeedsAnOpenChallengeAndAWaitThatIsOverOrPaidFor) {
  const DateTime now = DateTime::FromCivil({.Year = 2027, .Month = 3, .Day = 2, .Hour = 9});
  constexpr int SinceMidnight = 9 * 3600;
  constexpr int LongAgo = 1'000'000;
  // The Ago values are seconds before now. Index 3 asks for 150, and a wait is over only after
  // more than 60 seconds. If the index was raised today, the challenge before it, with target 100,
  // still shows as complete; one second before midnight counts as yesterday, and the new one is
  // open.
  const struct {
    const char* What;
    int Sum, RaisedAgo, TriedAgo, SkippedAgo;
    const char* Player;
    int Target;
    bool Complete, Ready;
  } cases[] = {
      {"waited", 120, LongAgo, 61, LongAgo, "me", 150, false, true},
      {"a second short", 120, LongAgo, 60, LongAgo, "me", 150, false, false},
      {"skipped since the try", 120, LongAgo, 10, 9, "me", 150, false, true},
      {"skipped before the try", 120, LongAgo, 10, 11, "me", 150, false, false},
      {"target reached", 150, LongAgo, 61, LongAgo, "me", 150, true, false},
      {"raised at midnight", 0, SinceMidnight, 61, LongAgo, "me", 100, true, false},
      {"raised yesterday", 0, SinceMidnight + 1, 61, LongAgo, "me", 150, false, true},
      {"not among the members", 120, LongAgo, 61, LongAgo, "stranger", 150, false, false},
  };
  const auto millisecondsAt = [now](int ago) { return static_cast<std::int64_t>(now.UnixSeconds() - ago) * 1000; };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.What);
    Utils::TimeHelper::SetDate(Utils::PrefNames::ChallengeDontWaitUse, now.AddSeconds(-test.SkippedAgo));
    const ClanInfoMetadata metadata{.ChallengeIndex = 3,
                                    .ChallengeUpdated = static_cast<double>(millisecondsAt(test.RaisedAgo))};
    const ClanUsers users{{{.Id = "other", .TowerValue = test.Sum / 2}},
                          {{.Id = "me", .TowerValue = test.Sum / 2, .ChallengeTime = millisecondsAt(test.TriedAgo)}}};
    const ChallengeStatus status(ClanWith(Protocol::Encode(metadata)), users, test.Player, now);
    EXPECT_EQ(status.Target, test.Target);
    EXPECT_EQ(status.Complete, test.Complete);
    EXPECT_EQ(status.IsReady(), test.Ready);
  }
  // The skip times were written to preferences that outlive the rows, so they are cleared for
  // later tests.
  SecurePrefs::DeleteAll();
}

TEST(ClanChat, TimesAreWrittenAsEachLanguageDoes) {
  // Day and month differ, so a swapped order shows, and five past noon must be 12 in the
  // afternoon.
  const DateTime time = DateTime::FromCivil({.Year = 2027, .Month = 3, .Day = 2, .Hour = 12, .Minute = 5});
  const auto written = [time](const std::string& language) {
    const Ui::MessageTime shown = Ui::FormatMessageTime(time, language);
    return shown.Date + " " + shown.Time;
  };
  EXPECT_EQ(written("en"), "02/03/2027 12:05");
  EXPECT_EQ(written("ko"), "2027-03-02 오후 12:05");
  // Month first is what a language without a format gets.
  for (const auto& [language, culture] : Utils::TimeHelper::CultureCodes()) {
    EXPECT_NE(written(language), "03/02/2027 12:05") << language;
  }
}

}  // namespace
}  // namespace Crownspire::Clans
