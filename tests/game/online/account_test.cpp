/*
 * Plays sign-ins and sign-outs against a test server, through the dialog and through CloudService,
 * and checks which account the device ends up on. NewGame starts a game under a device's name and
 * Resume opens that device's game again, so one test can act as several devices. Play runs
 * scripted input, while Await and WaitUntil let the game go on until an answer is there. Some
 * tests swap in a social library that never answers, to show that the game doesn't hang on it.
 */
#include "base/files.h"
#include "drive/inspector.h"
#include "engine/locale/localization.h"
#include "engine/render/sprite_data.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/online/client/connection.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/social/sign_in_dialog.h"
#include "game/online/social/social.h"
#include "game/support/online_test.h"

namespace Crownspire::Cloud {
namespace {

using Account = OnlineTest;

/// A library that fails to start and never answers.
class BrokenSdk : public Services::SocialSdk {
  bool IsInitialized() const override { return false; }
  // Calls back although IsInitialized stays false, so the callback alone doesn't tell a caller
  // that the library works.
  void Init(std::function<void()> onComplete) override { onComplete(); }
  bool IsLoggedIn() const override { return false; }
  std::string AccessToken() const override { return {}; }
  // Drops the callback, so a login begun here would never end.
  void LogInWithReadPermissions(const std::vector<std::string>&,
                                std::function<void(const Services::SocialLoginResult&)>) override {}
  void LogOut() override {}
  // Nobody completes this promise, so whoever waits for it needs a limit of their own.
  Promise<std::string> GetMyId() override { return {}; }
  Promise<std::string> GetPicture(const std::string&) override { return {}; }
};

/// Counts the sign-ins that the game announced.
class SignInListener : public Component {
 public:
  int Heard = 0;

 private:
  void OnEnable() override { Utils::ListenWhileActive(this, &SignInListener::OnSignIn); }
  void OnSignIn(const Events::FacebookLoginSuccess& /*event*/) { ++Heard; }
};

TEST_F(Account, SigningOutBeforeTheSignInIsLinkedKeepsTheDevicesAccount) {
  // A new identity, and one that another device has linked, which would move this device to that account.
  NewGame("Ada");
  SignIn("ada");
  for (const std::string identity : {"eve", "ada"}) {
    // One game for each frame between the sign-in's reply and the link: the sign-out comes in that frame.
    for (int frames = 0;; ++frames) {
      SCOPED_TRACE(identity + " signs out after " + std::to_string(frames) + " frames");
      // Each try needs a fresh device, as an earlier try could leave its mark on the account.
      NewGame(identity + "'s laptop " + std::to_string(frames));
      const std::string own = NakamaClient::Self()->Id;
      const SignInListener& listener = GameObject::Create("Listener").AddComponent<SignInListener>();
      const Promise<bool> cancelled = CloudService::FacebookLogin();
      // Eve's name gets the frame count, as in "eve0" and "eve1", so that each try signs in with
      // an identity not used before. Ada's stays the same, because her case needs the identity
      // that is already linked.
      Play(
          fmt::format("press SignInDialog/Name\ntype {}{}", identity, identity == "eve" ? std::to_string(frames) : ""));
      Play("press SignInDialog/Passphrase\ntype open sesame\npress SignInDialog/Submit");
      // This turns true before the link is done, and that gap is what the test steps through.
      Player().WaitUntil("the sign-in", [] { return CloudService::IsFacebookLoggedIn(); });
      Player().Step(frames);
      // Once the sign-in is linked before the sign-out, later frames have nothing more to show.
      if (!cancelled.IsPending()) break;

      Await(CloudService::FacebookLogout());
      // The login's promise gives true for a cancelled login and false for a completed one, so the
      // sign-out must settle it as cancelled.
      EXPECT_TRUE(Await(cancelled));
      Settle();
      // A sign-in that was undone before its link must not be announced, not even late, which is
      // why the game settles first.
      EXPECT_EQ(listener.Heard, 0);
      EXPECT_FALSE(CloudService::IsFacebookLoggedIn());
      // The account is fetched anew, so that the check sees what the server holds and not just
      // what the game remembers.
      Await(NakamaClient::FetchSelf());
      EXPECT_EQ(NakamaClient::Self()->Id, own);
    }
  }
}

TEST_F(Account, TheDialogExplainsARefusalAndCanBeCancelled) {
  NewGame("Ada");
  SignIn("ada");
  NewGame("Alice");
  // Takes the name that "AIice", written with a capital i in place of the l, is later refused for
  // resembling.
  SignIn("Alice");

  NewGame("Eve");
  // One login lasts through all the refusals below: the dialog stays open after each, and the
  // promise settles only when the player goes back.
  const Promise<bool> cancelled = CloudService::FacebookLogin();
  // The hints that the form can give by itself are checked with "expect", those that need the
  // server's answer with "wait-for". The last name consists of blank signs that cleaning removes,
  // so nothing of it is left to send.
  Play(R"(press Submit
          expect Hint The name needs at least 2 characters, and the passphrase 6.
          press SignInDialog/Name
          type ada
          press Passphrase
          type a wild guess
          press Submit
          wait-for Hint That name already has another passphrase.
          press SignInDialog/Name
          type AIice
          press Submit
          wait-for Hint That name looks too much like another player's. Please pick a different one.
          press SignInDialog/Name
          type ⠀⠀⠀
          press Submit
          expect Hint A name needs at least one letter or sign that shows.)");
  // A name the server refuses, and then the same name: each try waits for its own answer.
  const std::string refused =
      "press SignInDialog/Name\ntype Iv\u0430n\npress Submit\n"
      "wait-for Hint A name can't mix letters of different alphabets, such as Latin and Cyrillic.\n"
      "press SignInDialog/Name\n";
  // Counting starts at 2 because the script above already made the first wrong guess at Ada's
  // passphrase. The refused name in between changes the hint; without it, "wait-for" would be met
  // at once by the sentence left from the try before.
  for (int tries = 2; tries <= 5; ++tries) {
    Play(refused + "type ada\npress Submit\nwait-for Hint That name already has another passphrase.");
  }
  // The server's wait began with the fifth wrong try, a moment ago.
  Play("press SignInDialog/Name\ntype ada\npress Submit");
  const auto hint = [&] { return Drive::TextsOf(Player().Find("Hint")); };
  // Only the start of the sentence is awaited, since the number in it depends on the time that has
  // passed.
  Player().WaitUntil("the wait", [&] { return hint().at(0).starts_with("Too many tries."); });
  // Both numbers are right, depending on how much of the wait is over when the server answers. The
  // pattern also ties the singular to 1 and the plural to 2.
  EXPECT_THAT(hint(), ElementsAre(testing::MatchesRegex("Too many tries\\. Try again in (1 second|2 seconds)\\.")));
  Play("back\nwait-gone SignInDialog");
  EXPECT_TRUE(Await(cancelled));
  EXPECT_FALSE(CloudService::IsFacebookLoggedIn());
}

/// The form says why the server refused a name, and an invisible sign that an emoji picker adds is dropped, not
/// refused.
TEST_F(Account, TheDialogSaysWhyANameIsRefused) {
  NewGame("Eve");
  const Promise<bool> cancelled = CloudService::FacebookLogin();
  // The passphrase is typed once, because the form keeps it through the refusals and the loop
  // changes just the name.
  Play("press SignInDialog/Passphrase\ntype open sesame");
  const std::pair<std::string, std::string> cases[] = {
      {"Iv\u0430n", "A name can't mix letters of different alphabets, such as Latin and Cyrillic."},
      {"\u1d00dmin", "A name can't use letters kept for technical writing, such as small capitals."},
      {"Zoe\u0301\u0302\u0303\u0304\u0305", "A letter in a name can carry at most 3 marks."},
      {"Ann\ue000a", "A name can't hold invisible, control or direction signs."},
  };
  // The four sentences differ, so a hint left from one case can't satisfy the wait of the next.
  for (const auto& [name, sentence] : cases) {
    Play(fmt::format("press SignInDialog/Name\ntype {}\npress Submit\nwait-for Hint {}", name, sentence));
  }
  // The heart is followed by U+FE0F, the invisible sign that asks for its emoji form. The name is
  // accepted without it, and false from the login means that it wasn't cancelled.
  Play("press SignInDialog/Name\ntype Anna\u2764\ufe0f\npress Submit\nwait-gone SignInDialog");
  EXPECT_FALSE(Await(cancelled));
  EXPECT_TRUE(CloudService::IsFacebookLoggedIn());
}

// Russian needs three forms: 1 and 21 take the singular, 2 to 4 a second form, and 5, 11 and 12 a
// third. The rows with 11 and 21 show that the last digit alone doesn't decide.
TEST(SignInWords, AWaitIsToldInTheUnitThatAPersonReadsWithTheLanguagesOwnPlurals) {
  // Waits are rounded up, so the player isn't told to come back too early: 121 s become 3 minutes.
  // A unit is used from two of it onwards: 119 s stay seconds and 120 s are 2 minutes. 7140 s are
  // 119 minutes, but 7141 s would round up to 120 and so become 2 hours. Zero is shown as 1
  // second.
  const struct {
    int Seconds;
    const char* Language;
    const char* Text;
  } cases[] = {
      {0, "en", "Too many tries. Try again in 1 second."},
      {1, "en", "Too many tries. Try again in 1 second."},
      {59, "en", "Too many tries. Try again in 59 seconds."},
      {64, "en", "Too many tries. Try again in 64 seconds."},
      {119, "en", "Too many tries. Try again in 119 seconds."},
      {120, "en", "Too many tries. Try again in 2 minutes."},
      {121, "en", "Too many tries. Try again in 3 minutes."},
      {900, "en", "Too many tries. Try again in 15 minutes."},
      {3601, "en", "Too many tries. Try again in 61 minutes."},
      {7140, "en", "Too many tries. Try again in 119 minutes."},
      {7141, "en", "Too many tries. Try again in 2 hours."},
      {7201, "en", "Too many tries. Try again in 3 hours."},
      {1, "ru", "Слишком много попыток. Попробуйте снова через 1 секунду."},
      {3, "ru", "Слишком много попыток. Попробуйте снова через 3 секунды."},
      {11, "ru", "Слишком много попыток. Попробуйте снова через 11 секунд."},
      {21, "ru", "Слишком много попыток. Попробуйте снова через 21 секунду."},
      {59, "ru", "Слишком много попыток. Попробуйте снова через 59 секунд."},
      {240, "ru", "Слишком много попыток. Попробуйте снова через 4 минуты."},
      {720, "ru", "Слишком много попыток. Попробуйте снова через 12 минут."},
      {900, "ru", "Слишком много попыток. Попробуйте снова через 15 минут."},
      {1260, "ru", "Слишком много попыток. Попробуйте снова через 21 минуту."},
      {7200, "ru", "Слишком много попыток. Попробуйте снова через 2 часа."},
      {18'000, "ru", "Слишком много попыток. Попробуйте снова через 5 часов."},
      {75'600, "ru", "Слишком много попыток. Попробуйте снова через 21 час."},
      {1, "fr", "Trop de tentatives. Réessaie dans 1 seconde."},
      {900, "fr", "Trop de tentatives. Réessaie dans 15 minutes."},
      {60, "de", "Zu viele Versuche. Versuch es in 60 Sekunden noch mal."},
      {900, "de", "Zu viele Versuche. Versuch es in 15 Minuten noch mal."},
      {1, "ja", "試行回数が多すぎます。1 秒後にもう一度お試しください。"},
      {900, "ja", "試行回数が多すぎます。15 分後にもう一度お試しください。"},
      {7200, "zh-CN", "尝试次数过多。请在 2 小时后重试。"},
  };
  for (const auto& [seconds, language, text] : cases) {
    // Neither WordsOf nor Fill is told the language: they use the one that is open, so each case
    // opens its own and closes it again.
    Localization::Open(language);
    const auto [term, values] = WordsOf(Services::SignInProblem::TooManyTries, seconds);
    EXPECT_EQ(Localization::Fill(term, values), text) << seconds << " s in " << language;
    Localization::Close();
  }
}

TEST_F(Account, LoggingOutReturnsToTheDevicesOwnAccount) {
  NewGame("Ada");
  SignIn("ada");
  const std::string shared = NakamaClient::Self()->Id;

  NewGame("Laptop");
  const std::string own = NakamaClient::Self()->Id;
  // Ada's name is linked to the first device's account, so this sign-in moves the laptop from its
  // own account to the shared one.
  SignIn("ada");
  EXPECT_EQ(NakamaClient::Self()->Id, shared);
  EXPECT_NE(CloudService::FacebookId(), "");
  // Kept from before the sign-out, to try it once the game has moved on to another session.
  const Services::Session signedIn = Connection::Session();

  Await(CloudService::FacebookLogout());
  // The session that the sign-in gave is over on the server, for anyone who might have kept it.
  try {
    // This call has to throw: the line after it is reached only if the server still accepts the
    // session. Status 401 is HTTP's answer to credentials that are not valid.
    Await(Connection::Client().Call(signedIn, Protocol::GetAccount{}));
    ADD_FAILURE() << "The session outlived the sign-out";
  } catch (const Services::BackendError& error) {
    EXPECT_EQ(error.Status(), 401);
  }
  EXPECT_EQ(NakamaClient::Self()->Id, own);
  EXPECT_EQ(CloudService::FacebookId(), "");
  // A restart shows that the return to the device's own account was stored, and didn't just hold
  // for the running game.
  Resume("Laptop");
  EXPECT_EQ(NakamaClient::Self()->Id, own);
}

TEST_F(Account, AnotherIdentityTakesThePlaceOfTheLinkedOne) {
  NewGame("Ada");
  SignIn("ada");
  const std::string first = CloudService::FacebookId();
  Await(CloudService::FacebookLogout());
  // The device is back on its own account, which "ada" was linked to, so the new identity has to
  // replace that link.
  SignIn("countess");
  Await(NakamaClient::FetchSelf());
  EXPECT_NE(CloudService::FacebookId(), first);
  // The identity is held twice, in the account's SocialId and in its metadata. Both must follow
  // the change, or they would name different people.
  EXPECT_EQ(NakamaClient::Self()->SocialId, CloudService::FacebookId());
  EXPECT_EQ(CloudUserMetadata::FromJson(NakamaClient::Self()->Metadata).FacebookId, CloudService::FacebookId());
}

TEST_F(Account, ASignInFromAnotherServerDoesNotKeepTheGameOffline) {
  NewGame("Ada");
  SignIn("ada");
  Player().Quit();
  // The device keeps the sign-in of a server that is gone. The new one doesn't know it, so the
  // game must drop it and still get online, in place of trying it again and again.
  server_.StartAfresh();
  Resume("Ada");
  EXPECT_FALSE(CloudService::IsFacebookLoggedIn());
}

TEST_F(Account, AFriendsPictureIsTheAvatarTheyChose) {
  NewGame("Bo");
  SignIn("bo");
  // Bo's choice has to reach the account before Ada's game asks for the picture.
  Await(NakamaClient::UpdateAvatar("Pirate"));
  NewGame("Ada");
  SignIn("ada");
  const std::vector<FbUser> board = Await(CloudService::LoadFriendsLeaderboard());
  // An assertion that stops the test, because the next check reads the first row.
  ASSERT_EQ(board.size(), 1U);
  EXPECT_EQ(Await(Social::Sdk().GetPicture(board[0].FacebookId)),
            Files::Read(Utils::ResourceLoader::GetAvatar("Pirate").Data()->File).value());
}

TEST_F(Account, AFriendWhosePictureNeverComesGetsTheDefaultOne) {
  NewGame("Bo");
  SignIn("bo");
  NewGame("Ada");
  SignIn("ada");
  // Swapped in only now, since both sign-ins need a library that answers. The board must still
  // complete, although the picture's promise stays pending.
  Social::UseSdk(std::make_unique<BrokenSdk>());
  EXPECT_EQ(Await(CloudService::LoadFriendsLeaderboard()).at(0).Avatar.Name(), "icons/profile");
}

TEST_F(Account, WithoutTheSocialLibraryTheServiceStartsNoLogin) {
  NewGame("Ada");
  Social::UseSdk(std::make_unique<BrokenSdk>());
  // The running service started with a working library. It is disconnected and destroyed at once,
  // so that the next Instance() makes a new one, which starts with the broken library.
  NakamaClient::Disconnect();
  CloudService::Instance()->Object().DestroyNow();
  CloudService::Instance();
  // Coming back to the game is another occasion on which the service might log in, and it must not
  // do so here either.
  Player().Away(1);
  Settle();
  EXPECT_FALSE(NakamaClient::Connected());
}

}  // namespace
}  // namespace Crownspire::Cloud
