#include "protocol/chat.h"
#include "protocol/identity.h"
#include "server/support/server_fixture.h"

namespace Crownspire::Testing {
namespace {

SERVER_SUITE(Names);

/// The reason of a refusal, or "" for a sign-in that went ahead.
std::string RefusalOf(const std::function<void()>& signIn) {
  try {
    signIn();
    return {};
  } catch (const Services::BackendError& error) {
    return std::to_string(error.Status()) + " " + error.what();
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

TEST_P(Names, TextsForOtherPlayersLoseDirectionControlsAndPilesOfMarks) {
  const std::string spoiled = "Eve\u202e\u2067ti\u0301\u0301\u0301\u0301\u0301\u0301 ";
  const std::string tidy = "Eveti\u0301\u0301\u0301";
  const Session eve = Login("eve");
  Do(eve, UpdateAccount{.DisplayName = spoiled});
  EXPECT_EQ(Do(eve, GetAccount{}).DisplayName, tidy + " ");

  const ClanInfo clan = Do(eve, CreateGroup{spoiled, spoiled});
  EXPECT_EQ(clan.Name, tidy);
  EXPECT_EQ(Decode<ClanInfoMetadata>(clan.Metadata).Motto, tidy);
  Do(eve, UpdateMotto{clan.Id, "\u202d" + spoiled});
  EXPECT_EQ(Decode<ClanInfoMetadata>(Do(eve, FetchGroupInfo{clan.Id}).Metadata).Motto, tidy);

  Await(Listen(eve).Socket->Call(WriteChatMessage{clan.Id, Encode(ChatMessagePayload{spoiled, spoiled, "Cat", "DE"})}));
  const auto said = Decode<ChatMessagePayload>(Do(eve, ListChannelMessages{clan.Id, 10}).Messages.at(0).Content);
  EXPECT_EQ(said.Message, tidy);
  EXPECT_EQ(said.DisplayName, tidy + " ");

  Do(eve, WriteRecord{.BoardId = std::string(PrestigeBoardId),
                      .Score = 100,
                      .Metadata = Encode(RecordMetadata{spoiled, "Cat", "1", "DE"})});
  const auto page = Do(eve, ListRecords{.BoardId = std::string(PrestigeBoardId), .Limit = 1});
  EXPECT_EQ(Decode<RecordMetadata>(page.Records.at(0).Metadata).DisplayName, tidy + " ");
}

}  // namespace
}  // namespace Crownspire::Testing
