#pragma once

#include <string>

/// The actions of buttons that lead out of the game. They keep no state, so layouts bind them directly.
namespace Crownspire::UI::Buttons {

struct WebButton {
  static void OpenUrl(const std::string& url);
  /// These two only report the press.
  static void SiteClicked();
  static void FbClicked();
};

struct FbLoginButton {
  static void FbLogin();
  static void Logout();
};

struct InviteFriendsButton {
  static void InviteFriends();
};

}  // namespace Crownspire::UI::Buttons
