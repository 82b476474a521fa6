/*
 * Takes three players through the life of a clan, from its founding to the last one leaving,
 * against a server that runs as its own process. One test calls the steps in a fixed order,
 * because each relies on the clan, gems and messages left by the earlier ones and on whose game
 * they left open. NewPlayer and Resume change the open game, while Meanwhile plays another
 * player's game beside it.
 */
#include <cstdlib>

#include "app/online_settings.h"
#include "base/text.h"
#include "game/clans/clans_test.h"
#include "server/support/child_process.h"

namespace Crownspire::Clans {
namespace {

/// Three games on the server program, by taps alone. Ann has the most crowns and Cy the fewest.
class ClansJourney : public ClansTest {
 protected:
  // Members are built before this body runs, so the server's address and key exist by now. Both
  // have to be set before the first game starts.
  ClansJourney() {
    serverUrl_ = standalone_.Url;
    setenv(App::OnlineSettings::KeyVariable, standalone_.ServerKey.c_str(), 1);
  }

  void Open(const std::string& name) {
    Resume(name);
    Play(OpenClans);
  }
  void Meanwhile(const std::string& name, const std::string& script) { PlayElsewhere(name, OpenClans + script); }

  /// From the challenge tab and back to it.
  void StackChallengeTower(int blocks) {
    Play(fmt::format("press StartChallenge\nwait-for TowerHeight\ndrop 0 {}\nmiss\nwait-for ChallengeTab", blocks));
  }

  void AnnFoundsTheClan();
  void BobFindsItAtRandom();
  void CyFindsItByCode();
  void TheyChat();
  void TheyWinTheChallenge();
  void AnnPromotesDemotesAndKicks();
  void CyComesBackFromTheBoard();
  void TheyLeaveOneByOne();

  // Declared before the server, which is given its path, and so destroyed only after the server
  // object is gone.
  Files::TemporaryFolder serverFolder_;
  Testing::ServerProcess standalone_{serverFolder_.Path()};
  // Read from Ann's card at the founding and typed by Cy later.
  std::string code_;
};

void ClansJourney::AnnFoundsTheClan() {
  NewPlayer("Ann", 8);
  Play(OpenClans);
  // Quotes, braces, a backslash, tags and other scripts must come back as typed, so neither
  // formatting nor markup may touch them. Create stays disabled while the motto is empty. Ann's 8
  // crowns in each of five cities make the 40.00. Cy later just meets the limit of 30 with 6 times
  // 5.
  Play(R"(wait-for NoGroupsText
    press NewClan
    press ClanNameInput
    type "Sky" {0} \ Кланы
    expect-disabled Create
    press CreatePanel/MottoInput
    type {} <b>高く</b>
    press Create
    wait-for ClanCard/Name "Sky" {0} \ Кланы
    expect ClanCard/MottoInput {} <b>高く</b>
    expect ClanCard/UsersCount 1/25
    expect ClanCard/Prestige 40.00
    press MinPrestigeInput
    type 30
    press MessagesBtn
    wait-for NoMessagesText)");
  EXPECT_EQ(Gems(), StartGems - 300);
  Play("press ProfileBtn");
  code_ = TextOf("ClanCard/Code");
}

void ClansJourney::BobFindsItAtRandom() {
  NewPlayer("Bob", 7);
  Play(OpenClans);
  Play(R"(wait-for Results/element_0/Name "Sky" {0} \ Кланы
    expect-disabled Join
    press Results/element_0
    press Join
    wait-for ClanCard/UsersCount 2/25
    expect MinPrestigeInput 30
    expect-disabled MinPrestigeInput
    expect-disabled ClanCard/MottoInput)");
}

void ClansJourney::CyFindsItByCode() {
  NewPlayer("Cy", 6);
  Play(OpenClans);
  // Four characters are too few for Find. Five dashes are enough to search but match no clan, and
  // the popup then closes by itself. The real code is typed in small letters to show that case
  // does not matter.
  Play(R"(press ByCode
    press CodeInput
    type ab1c
    expect CodeInput AB1C
    expect-disabled Find
    press CodeInput
    type -----
    press Find
    wait-for NotFoundText
    wait-gone FindByCodePopup
    press ByCode
    press CodeInput
    type )" +
       Strings::ToLower(code_) + R"(
    press Find
    press Results/element_0
    press Join
    wait-for ClanCard/UsersCount 3/25)");
}

void ClansJourney::TheyChat() {
  Play(R"(press MessagesBtn
    wait-for SystemMessageRow/Name Cy
    expect SystemMessageRow/Event joined the clan
    press WriteMessage
    type Hello, "{0}" \o/ 😀
    wait-for MessageRow/Message Hello, "{0}" \o/)");
  // Bob has not opened the chat yet: two joins and Cy's greeting make 3.
  Meanwhile("Bob", R"(wait-for UnreadMessages 3
    press MessagesBtn
    expect-no UnreadMessages/Badge
    press WriteMessage
    type Welcome! Let's stack the tallest tower that this city has ever seen, and then another one.
    wait-for MessageRow/Name Bob)");
  Play("wait-for MessageRow/Name Bob");
}

void ClansJourney::TheyWinTheChallenge() {
  Play(R"(press ChallengeBtn
    wait-for TargetHeight 0/50
    expect ChallengeIcon
    expect CurrentMod 2.00x
    expect NextMod 4.00x)");
  EXPECT_EQ(CoinBonus(), 2);
  StackChallengeTower(5);
  Play("wait-for TargetHeight 5/50\nexpect-disabled StartChallenge");
  // A skip costs 50 gems and covers one try, so DontWait is back after the next one.
  const int gems = Gems();
  Play("press DontWait\nwait-for StartChallenge Play\nexpect-no DontWait");
  EXPECT_EQ(Gems(), gems - 50);
  // A member's better try replaces the earlier one: 20 after 5 gives 20, not 25. Bob's 30 then
  // completes the 50.
  StackChallengeTower(20);
  Play("wait-for TargetHeight 20/50\nexpect DontWait");

  Open("Bob");
  Play("press ChallengeBtn");
  StackChallengeTower(30);
  Play(R"(wait-for TargetHeight 50/50
    expect CompleteText
    expect CurrentMod 4.00x
    expect-no NextMod
    expect-no DontWait
    expect-disabled StartChallenge
    expect Contributions/element_0/Name Bob
    expect Contributions/element_1/Value 20)");
  // The bonus must hold in the city before the clan window is opened. Ann comes last because the
  // next step goes on in her game.
  for (const char* member : {"Bob", "Cy", "Ann"}) {
    Resume(member);
    Play("open-city Megapolis");
    Settle();
    EXPECT_EQ(CoinBonus(), 4) << member;
  }
}

void ClansJourney::AnnPromotesDemotesAndKicks() {
  // The badge counts two joins and two messages. Ranked by crowns, element_0 is Ann herself and
  // element_2 is Cy, who is demoted again so that the kick below hits a plain member.
  Play(R"(wait-for ClansBadge 4
    press ClansButton
    press UsersBtn
    press Members/element_0
    expect-disabled Kick
    expect-disabled Promote
    press Members/element_2
    press Promote
    wait-for PromotePopup/Name Cy
    press PromotePopup/Confirm
    wait-for Members/element_2/SilverCrown
    press Members/element_2
    expect-no Promote
    press Demote
    press DemotePopup/Confirm
    wait-gone DemotePopup
    press Members/element_2
    expect-no Members/element_2/SilverCrown)");

  Open("Cy");
  Play("press UsersBtn\nwait-for Members/element_2\nexpect-no Kick\npress MessagesBtn\nwait-for MessageRow");
  // No tab is pressed first: Ann's window opens on the members, where she left it. Cy's game stays
  // on the chat meanwhile.
  Meanwhile("Ann", R"(press Members/element_2
    press Kick
    press KickPopup/Confirm
    wait-gone KickPopup
    press MessagesBtn
    wait-for SystemMessageRow/Event was kicked
    expect SystemMessageRow/Name Cy
    press WriteMessage
    type Now for the secrets
    wait-for MessageRow/Name Ann)");
  // What Ann wrote after the kick must not reach Cy's open chat, so a second later Bob's message
  // is still the one found. Reopening the window leads to the search.
  Play(R"(wait 1
    expect MessageRow/Name Bob
    press ClansPanel/Close
    press ClansButton
    wait-for SearchPanel)");
  EXPECT_EQ(CoinBonus(), 1);
}

void ClansJourney::CyComesBackFromTheBoard() {
  Play(R"(press ClansPanel/Close
    press LeaderboardButton
    press ClansTab
    wait-for LeaderboardsPanel/element_0/Name "Sky" {0} \ Кланы
    press LeaderboardsPanel/element_0
    wait-for ClanProfilePanel/Rank #1
    expect ClanProfilePanel/Bonus 4.00x
    expect ClanProfilePanel/element_0/Value 40.00
    press ClanProfilePanel/Join
    wait-for ClanCard/UsersCount 3/25)");
}

void ClansJourney::TheyLeaveOneByOne() {
  // The deputy inherits the clan, although Bob has more crowns.
  Meanwhile("Ann", R"(press UsersBtn
    press Members/element_2
    press Promote
    press PromotePopup/Confirm
    wait-for Members/element_2/SilverCrown
    press ProfileBtn
    press Leave
    press LeavePopup/Confirm
    wait-for SearchPanel)");
  // Bob's 35 crowns keep him at element_0, above the new owner with 30.
  Meanwhile("Bob", R"(press UsersBtn
    wait-for Members/element_1/GoldCrown
    expect Members/element_1/Name Cy
    press ProfileBtn
    press Leave
    press LeavePopup/Confirm
    wait-for SearchPanel)");
  // Cy is the last member, and the clan ends with this leave: a refreshed search finds nothing.
  Play(R"(press MessagesBtn
    wait-for SystemMessageRow/Event left the clan
    expect SystemMessageRow/Name Bob
    press ProfileBtn
    press Leave
    press LeavePopup/Confirm
    press Refresh
    wait-for NoGroupsText)");
}

TEST_F(ClansJourney, ThreePlayersLiveThroughAClan) {
  AnnFoundsTheClan();
  BobFindsItAtRandom();
  CyFindsItByCode();
  TheyChat();
  TheyWinTheChallenge();
  AnnPromotesDemotesAndKicks();
  CyComesBackFromTheBoard();
  TheyLeaveOneByOne();
}

}  // namespace
}  // namespace Crownspire::Clans
