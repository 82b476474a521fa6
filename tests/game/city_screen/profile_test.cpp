/*
 * Plays the profile tab by script to check how long a friend list is held and what becomes of a
 * typed name. For the list, a second game signs a friend in while Bob's game stays open.
 */
#include "game/support/online_test.h"

namespace Crownspire {
namespace {

using Profile = OnlineTest;

TEST_F(Profile, FriendsAreKeptForAMinuteButNotPastASignOut) {
  const auto friendSignsIn = [this](const std::string& name) {
    PlayElsewhere(name,
                  "save plain crowns 4\nopen-city Megapolis\npress Profile_Button\npress AnonPanel/SignIn\n"
                  "press SignInDialog/Name\ntype " +
                      name +
                      "\npress Passphrase\ntype secret-words\n"
                      "press Submit\npress AutosavePopup/No\nwait 61");
  };
  const std::string reopenTab = "press CloseTab\nwait-gone ProfileTab\npress Profile_Button\n";

  NewGame("Bo", {.Crowns = 2});
  Play("open-city Megapolis\npress Profile_Button\nwait-for SignIn/Reward +100\npress AnonPanel/SignIn");
  FillSignIn("bob");
  Play("press AutosavePopup/No\nwait-for NoFriends");

  friendSignsIn("ada");
  // The empty list is held too: ada has signed in by now, yet reopening the tab does not show her.
  Play(reopenTab + "wait 1\nexpect NoFriends");

  Play("press SignOut\nwait-for AnonPanel\nexpect-no SignIn/Reward");
  SignIn("bob");
  Play(reopenTab + "wait-for Friend/Crowns 20");
}

TEST_F(Profile, AnEmptyOrOverlongNameIsNotTakenAsTyped) {
  NewGame("Ada");
  // A lone emoji leaves no name, so Ada stays; the long name is cut after 20 characters.
  Play(R"(
    open-city Megapolis
    press Profile_Button
    wait-for Place Not yet
    press ChangeName
    type 😀
    wait 0.1
    expect DisplayName Ada
    press ChangeName
    type Ada of the twenty-one towers
    wait-for DisplayName Ada of the twenty-on)");
}

}  // namespace
}  // namespace Crownspire
