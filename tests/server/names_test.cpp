#include "base/text.h"
#include "protocol/chat.h"
#include "protocol/identity.h"
#include "server/support/old_tables.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

class Names : public ServerTest {
 protected:
  /// Registers each name with the passphrase "passphrase N", N its place, and lays the tables down as the release
  /// before the rules left them: one key a name, its ASCII letters lowered, and only the first migration. The server is
  /// left stopped. Gives the names' ids.
  std::vector<std::string> LayDownOldNames(const std::vector<std::string>& names) {
    std::vector<std::string> ids;
    for (std::size_t index = 0; index < names.size(); ++index) {
      const std::string stand_in = "Player " + std::string(1, static_cast<char>('a' + index));
      ids.push_back(Await(client_->SignIn(stand_in, "passphrase " + std::to_string(index))).Profile.Id);
    }
    server_.reset();
    UndoMigrationsAfter(Db(), 1);
    Db().Transaction(Server::Access::Write, [&] {
      for (std::size_t index = 0; index < names.size(); ++index) {
        Db().Query("UPDATE identities SET name = $2, name_key = $3 WHERE id = $1",
                   {ids[index], names[index], Strings::ToLower(names[index])});
      }
    });
    return ids;
  }
};
ON_BOTH_DATABASES(Names);

/// The status and words of a refusal, with its reason in brackets when it has one, or "" for a sign-in that went ahead.
std::string RefusalOf(const std::function<void()>& signIn) {
  try {
    signIn();
    return {};
  } catch (const Services::BackendError& error) {
    const std::string reason = error.Reason().empty() ? "" : " (" + error.Reason() + ")";
    return std::to_string(error.Status()) + " " + error.what() + reason;
  }
}

TEST_P(Names, ANameThatLooksLikeAnotherIsTheSameOneOrIsRefused) {
  const std::string admin = Await(client_->SignIn("Admin", "open sesame")).Profile.Id;
  for (const char* same : {"ADMIN", " admin ", "\uff21\uff44\uff4d\uff49\uff4e"}) {
    EXPECT_EQ(StatusOf(client_->SignIn(same, "let me in")), 401) << same;
    EXPECT_EQ(Await(client_->SignIn(same, "open sesame")).Profile.Id, admin) << same;
  }
  const struct {
    const char* Name;
    const char* Says;
  } refused[] = {
      {"\u0410dmin", "mixes the letters of different scripts"},
      {"Adm\u03b9n", "mixes the letters of different scripts"},
      {"Ad\u200bmin", "invisible, control or direction sign"},
      {"Admin\u202e", "invisible, control or direction sign"},
      {"Ad\u2066min\u2069", "invisible, control or direction sign"},
      {"\u3164Admin", "invisible, control or direction sign"},
      {"Ad\u0301\u0301\u0301\u0301min", "too many marks"},
  };
  for (const auto& [name, says] : refused) {
    EXPECT_THAT(RefusalOf([&] { Await(client_->SignIn(name, "open sesame")); }), HasSubstr(says)) << name;
  }
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM identities"), 1);

  // One script, or those that are written together; digits and marks go with any.
  for (const char* fine : {"\u0418\u0432\u0430\u043d 2", "\u03a3\u03c9\u03ba\u03c1\u03ac\u03c4\u03b7\u03c2",
                           "\u5c71\u7530\u305f\u308d\u3046 Taro", "Zoe\u0308", "\uae40\ubbfc\uc900"}) {
    EXPECT_EQ(RefusalOf([&] { Await(client_->SignIn(fine, "open sesame")); }), "") << fine;
  }
  EXPECT_EQ(StatusOf(client_->SignIn("Zo\u00eb", "open sesame")), Ok);
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM identities"), 6);
}

TEST_P(Names, AKeyMadeByTheOldRulesIsBroughtUpToDate) {
  const std::string id = Await(client_->SignIn("\u00c4rger", "open sesame")).Profile.Id;
  Db().Query("UPDATE identities SET name_key = name, key_rules = 0");
  Restart();
  EXPECT_EQ(Await(client_->SignIn("\u00e4RGER", "open sesame")).Profile.Id, id);
}

TEST_P(Names, ANameRegisteredBeforeTheRulesStillSignsInAsItWasSpelt) {
  const std::string id = Await(client_->SignIn("Admin", "open sesame")).Profile.Id;
  Db().Query("UPDATE identities SET name = '\u0410dmin', name_key = '\u0430dmin', key_rules = 0");
  Restart();
  EXPECT_EQ(Await(client_->SignIn("\u0410dmin", "open sesame")).Profile.Id, id);
  EXPECT_THAT(RefusalOf([&] { Await(client_->SignIn("\u0410dm\u0456n", "open sesame")); }), HasSubstr("scripts"));
}

TEST_P(Names, ANewNameThatPassesForATakenOneOrShowsNothingIsRefused) {
  for (const char* taken : {"Alice", "Ace", "Admin"}) Await(client_->SignIn(taken, "open sesame"));
  const struct {
    std::string Name;
    const char* Says;
  } cases[] = {
      {"AIice", "409 The name looks like one that another player has"},
      {"A1ice", "409 The name looks like one that another player has"},
      {"\u0410\u0441\u0435", "409 The name looks like one that another player has"},
      {"\u1d00dmin", "400 The name holds a letter kept for technical writing (NameTechnicalLetter)"},
      {"\u2800\u2800\u2800", "400 The name shows no letter or sign (NameShowsNothing)"},
      {"Iv\u0430n", "400 The name mixes the letters of different scripts (NameMixesScripts)"},
      {"Zoe\u0301\u0302\u0303\u0304", "400 The name piles too many marks on one letter (NamePiledMarks)"},
      {"An\u200bna", "400 The name holds an invisible, control or direction sign (NameHiddenSign)"},
      {std::string(33, 'a'), "400 The name must have at most 32 characters (NameTooLong)"},
      {"Alicia", ""},
      {"\u0410\u0441\u0435\u043b\u044c", ""},
  };
  for (const auto& [name, says] : cases) {
    EXPECT_EQ(RefusalOf([&] { Await(client_->SignIn(name, "open sesame")); }), says) << name;
  }
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM identities"), 5);
}

TEST_P(Names, NamesFromBeforeTheRulesThatNowFoldTogetherEachSignInAsTheyWereSpelt) {
  // Pairs that the release before told apart, which now share a key, or only a skeleton.
  const std::vector<std::string> names = {"Strau\u00df", "Strauss", "\u00c9mile", "\u00e9mile",
                                          "\uff21dmin",  "Admin",   "AIice",      "Alice"};
  const std::vector<std::string> ids = LayDownOldNames(names);
  Restart();
  for (std::size_t index = 0; index < names.size(); ++index) {
    EXPECT_EQ(RefusalOf([&] { Await(client_->SignIn(names[index], "passphrase " + std::to_string(index))); }), "")
        << names[index];
    EXPECT_EQ(Await(client_->SignIn(names[index], "passphrase " + std::to_string(index))).Profile.Id, ids[index])
        << names[index];
  }
  EXPECT_EQ(StatusOf(client_->SignIn("STRAUSS", "passphrase 1")), Ok);
  EXPECT_EQ(StatusOf(client_->SignIn("Strau\u00df", "passphrase 1")), 401);
  // Other spellings that reached the older name before still reach it.
  for (const char* spelling : {"strau\u00df", "STRAU\u00df", " strau\u00df "}) {
    EXPECT_EQ(Await(client_->SignIn(spelling, "passphrase 0")).Profile.Id, ids[0]) << spelling;
  }
  // Their skeletons are in place, so a new name that looks like them is refused.
  EXPECT_THAT(RefusalOf([&] { Await(client_->SignIn("A1ice", "open sesame")); }), HasSubstr("409"));
  EXPECT_THAT(RefusalOf([&] { Await(client_->SignIn("\u00c9rnile", "open sesame")); }), HasSubstr("409"));
}

TEST_P(Names, AnOldNameThatTodaysRulesRefuseWaitsItsTurnWhenItsOwnerSignsInFromSeveralDevicesAtOnce) {
  // Cyrillic and Latin in one name: refused as a new name, but its owner signs in with it.
  const std::vector<std::string> names = {"\u0410\u043b\u0435\u043a\u0441alex"};
  LayDownOldNames(names);
  Restart();
  for (int round = 0; round < 5; ++round) {
    std::vector<Promise<IdentitySession>> tries;
    for (int device = 0; device < 3; ++device) tries.push_back(client_->SignIn(names[0], "passphrase 0"));
    std::vector<int> statuses;
    for (const auto& attempt : tries) statuses.push_back(StatusOf(attempt));
    EXPECT_THAT(statuses, testing::Each(Ok)) << "round " << round;
  }
}

TEST_P(Names, WrongPassphrasesForAnOldNameCountAgainstItAloneAndNotItsLookAlike) {
  const std::vector<std::string> names = {"Strau\u00df", "Strauss", "\u00c9mile", "\u00e9mile"};
  LayDownOldNames(names);
  Restart();
  for (int tries = 0; tries < 5; ++tries) EXPECT_EQ(StatusOf(client_->SignIn("Strauss", "a guess")), 401);
  EXPECT_EQ(StatusOf(client_->SignIn("Strau\u00df", "passphrase 0")), Ok);
  EXPECT_EQ(StatusOf(client_->SignIn("Strauss", "passphrase 1")), 429);

  // The owner of one can't free the other's count by signing in to their own.
  for (int tries = 0; tries < 4; ++tries) EXPECT_EQ(StatusOf(client_->SignIn("\u00e9mile", "a guess")), 401);
  EXPECT_EQ(StatusOf(client_->SignIn("\u00c9mile", "passphrase 2")), Ok);
  EXPECT_EQ(StatusOf(client_->SignIn("\u00e9mile", "a guess")), 401);
  EXPECT_EQ(StatusOf(client_->SignIn("\u00e9mile", "a guess")), 429);
}

/// Thousands of old names are brought up to date a batch at a time, each batch kept once it is done, so a server that
/// stops halfway through goes on from there.
TEST_P(Names, AnUpgradeThatStopsHalfwayKeepsWhatItDidAndGoesOnFromThere) {
  LayDownOldNames({"Strau\u00df", "Strauss"});
  constexpr std::int64_t More = 2'500;
  Db().Query(
      "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1)"
      " INSERT INTO identities (id, name_key, name, salt, passphrase_hash)"
      " SELECT 'old-' || (10000 + i), 'old ' || i, 'Old ' || i, 'salt', 'hash' FROM n",
      {More});
  // The database refuses to change one name in the last batch, as a server that is killed there would leave it.
  const bool postgres = GetParam() == Storage::Postgres;
  if (postgres) {
    Db().Query("CREATE FUNCTION refuse() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''stopped''; END' LANGUAGE plpgsql");
    Db().Query(
        "CREATE TRIGGER stop BEFORE UPDATE ON identities FOR EACH ROW WHEN (OLD.id = 'old-12400')"
        " EXECUTE FUNCTION refuse()");
  } else {
    Db().Query(
        "CREATE TRIGGER stop BEFORE UPDATE ON identities WHEN OLD.id = 'old-12400'"
        " BEGIN SELECT RAISE(ABORT, 'stopped'); END");
  }
  EXPECT_ANY_THROW(Restart());
  const std::int64_t kept = Db().QueryInt("SELECT COUNT(*) FROM identities WHERE key_rules = 2");
  EXPECT_GE(kept, 2'000);
  EXPECT_LT(kept, More + 2);
  if (postgres) {
    Db().Query("DROP TRIGGER stop ON identities");
  } else {
    Db().Query("DROP TRIGGER stop");
  }

  Restart();
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM identities WHERE key_rules = 2 AND name_skeleton <> ''"), More + 2);
  EXPECT_EQ(Db().QueryInt("SELECT COUNT(*) FROM identities WHERE name_key = 'old 2499'"), 1);
  EXPECT_EQ(StatusOf(client_->SignIn("Strau\u00df", "passphrase 0")), Ok);
  EXPECT_EQ(StatusOf(client_->SignIn("STRAUSS", "passphrase 1")), Ok);
  EXPECT_THAT(RefusalOf([&] { Await(client_->SignIn("0ld 12", "open sesame")); }), HasSubstr("409"));
}

/// A text as each place keeps it that shows it to other players: display names, clan and board names drop every
/// invisible character; chat messages and mottos keep those that writing needs, such as a zero-width joiner, and lose
/// direction controls. Either keeps at most three marks on a letter, whatever stands between them.
TEST_P(Names, TextsForOtherPlayersLoseInvisibleCharactersAndPilesOfMarks) {
  const std::string acute = "\u0301";
  const std::string threeMarks = acute + acute + acute;
  const struct {
    std::string Typed;
    std::string AsName;
    std::string AsText;
  } cases[] = {
      {"Eve\u202e\u2067ti" + threeMarks + threeMarks, "Eveti" + threeMarks, "Eveti" + threeMarks},
      {"Eve" + threeMarks + "\u200e" + threeMarks + "\u200e" + threeMarks, "Eve" + threeMarks, "Eve" + threeMarks},
      {"Eve" + acute + "\u200d" + acute + "\u200d" + acute + "\u200d" + acute + "\u200d" + acute, "Eve" + threeMarks,
       "Eve" + acute + "\u200d" + acute + "\u200d" + acute + "\u200d\u200d"},
      {"\u3164Ev\u200be\ufeff\u2060", "Eve", "\u3164Ev\u200be\ufeff\u2060"},
  };
  int player = 0;
  for (const auto& [typed, asName, asText] : cases) {
    SCOPED_TRACE(typed);
    const Session eve = Login("eve " + std::to_string(player++));
    Do(eve, UpdateAccount{.DisplayName = typed});
    EXPECT_EQ(Do(eve, GetAccount{}).DisplayName, asName);

    const ClanInfo clan = Do(eve, CreateGroup{typed + " clan", typed});
    EXPECT_EQ(clan.Name, asName + " clan");
    EXPECT_EQ(Decode<ClanInfoMetadata>(clan.Metadata).Motto, asText);
    Do(eve, UpdateMotto{clan.Id, "\u202d" + typed});
    EXPECT_EQ(Decode<ClanInfoMetadata>(Do(eve, FetchGroupInfo{clan.Id}).Metadata).Motto, asText);

    Await(Listen(eve).Socket->Call(WriteChatMessage{clan.Id, Encode(ChatMessagePayload{typed, typed, "Cat", "DE"})}));
    const auto said = Decode<ChatMessagePayload>(Do(eve, ListChannelMessages{clan.Id, 10}).Messages.at(0).Content);
    EXPECT_EQ(said.Message, asText);
    EXPECT_EQ(said.DisplayName, asName);

    Do(eve, WriteRecord{.BoardId = std::string(PrestigeBoardId),
                        .Score = 100 + player,
                        .Metadata = Encode(RecordMetadata{typed, "Cat", "1", "DE"})});
    const auto page = Do(eve, ListRecords{.BoardId = std::string(PrestigeBoardId), .Limit = 1});
    EXPECT_EQ(Decode<RecordMetadata>(page.Records.at(0).Metadata).DisplayName, asName);
  }

  // A name that shows nothing is refused where it is typed; an empty one keeps the name there is.
  const Session zed = Login("zed");
  Do(zed, UpdateAccount{.DisplayName = "Zed"});
  for (const char* blank : {"\u2800\u2800\u2800", "\u3164\u3164\u3164", "\u200b \u200b"}) {
    EXPECT_EQ(Try(zed, UpdateAccount{.DisplayName = blank}), 400) << blank;
    EXPECT_EQ(Try(zed, CreateGroup{blank, "A motto"}), 400) << blank;
  }
  Do(zed, UpdateAccount{});
  EXPECT_EQ(Do(zed, GetAccount{}).DisplayName, "Zed");

  // Beside a record or a message, such a name, kept by a game from before, gives way to the account's own; without
  // one that shows, they are refused.
  const ClanInfo clan = Do(zed, CreateGroup{"Zed's", "A motto"});
  const auto record = [&](const std::string& name) {
    return WriteRecord{.BoardId = std::string(PrestigeBoardId),
                       .Score = 5,
                       .Metadata = Encode(RecordMetadata{name, "Cat", "1", "DE"})};
  };
  const auto message = [&](const std::string& name) {
    return Listen(zed).Socket->Call(WriteChatMessage{clan.Id, Encode(ChatMessagePayload{"Hi", name, "Cat", "DE"})});
  };
  Do(zed, record("\u2800\u2800\u2800"));
  const auto page = Do(zed, ListRecords{.BoardId = std::string(PrestigeBoardId), .OwnerIds = {zed.UserId()}});
  EXPECT_EQ(Decode<RecordMetadata>(page.OwnerRecords.at(0).Metadata).DisplayName, "Zed");
  Await(message("\u3164\u200b"));
  const auto said = Decode<ChatMessagePayload>(Do(zed, ListChannelMessages{clan.Id, 1}).Messages.at(0).Content);
  EXPECT_EQ(said.DisplayName, "Zed");
  Db().Query("UPDATE users SET display_name = '\u2800' WHERE id = $1", {zed.UserId()});
  EXPECT_EQ(Try(zed, record("\u2800\u2800\u2800")), 400);
  EXPECT_EQ(StatusOf(message("\u3164")), 400);
}

}  // namespace
}  // namespace Crownspire::Testing
