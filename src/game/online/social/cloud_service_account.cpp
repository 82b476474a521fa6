#include "base/text.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/client/task_utils.h"
#include "game/online/cloud_service.h"
#include "game/online/social/social.h"

namespace Crownspire::Cloud {
namespace {

using Social::Sdk;
namespace PrefNames = Utils::PrefNames;

Promise<std::string> StoreFacebookId(const std::string& id) {
  if (!id.empty() && id == SecurePrefs::GetString(PrefNames::FacebookId)) return Promise<std::string>::Resolved(id);
  SecurePrefs::SetString(PrefNames::FacebookId, id);
  return NakamaClient::UpdateMetadata(CloudUserMetadata(id).ToJson()).Then([id] { return id; });
}

/// The player may sign out, or into another account, while a sign-in is still being taken in. What is left of it then
/// is dropped: it would link or announce an identity that the player has already left.
void KeepSignIn(const std::string& token) {
  if (token.empty() || token != Sdk().AccessToken()) throw std::runtime_error(NakamaClient::SignInEndedError);
}

bool HasLeft(const std::string& token) {
  return !token.empty() && token != Sdk().AccessToken();
}

std::string InvitationLink() {
  const std::string& storePage = Utils::OtherSettings::Get().AndroidAppUrl;
  if (!Social::ShareSite().empty()) return Social::ShareSite() + "/sharer/sharer.php?u=" + storePage;
  const std::string text = Strings::Trim(Localization::Get("invite.text") + " " + storePage);
  return fmt::format("mailto:?subject={}&body={}", Strings::UrlEscape(Localization::Get("invite.subject")),
                     Strings::UrlEscape(text));
}

}  // namespace

bool CloudService::IsFacebookLoggedIn() {
  return Sdk().IsLoggedIn();
}

std::string CloudService::FacebookId() {
  return IsFacebookLoggedIn() ? SecurePrefs::GetString(PrefNames::FacebookId) : "";
}

Promise<> CloudService::InitFacebook() {
  const Promise<> started;
  const auto finish = [started] {
    if (Sdk().IsInitialized()) {
      Sdk().ActivateApp();
      started.Resolve();
    } else {
      const std::runtime_error failure("Failed to Initialize the Facebook SDK");
      Log::Warning("{}", failure.what());
      started.Reject(failure);
    }
  };
  if (Sdk().IsInitialized()) {
    finish();
  } else {
    Sdk().Init(finish);
  }
  return started;
}

Promise<bool> CloudService::FacebookLogin() {
  // What proves the sign-in that this login takes in; set when the player has signed in.
  const auto token = std::make_shared<std::string>();
  const auto profile = [token] {
    *token = Sdk().AccessToken();
    return GetFbMe();
  };
  const auto store = [token](const std::string& id) {
    KeepSignIn(*token);
    return StoreFacebookId(id);
  };
  const auto link = [token](const std::string& id) {
    KeepSignIn(*token);
    const auto ignore = [token](const std::exception&) {
      KeepSignIn(*token);
      return Promise<>::Resolved();
    };
    return TaskUtils::OrElse(NakamaFacebookLink(id, *token), ignore);
  };
  const auto announce = [token] {
    KeepSignIn(*token);
    Utils::TriggerEvent(Events::FacebookLoginSuccess{});
    Log::Info("Facebook linked");
    CheckOnlineSaves().Finally([] {
      if (const auto service = Instance()) service->ReleaseBoards(&CloudService::movingToLinkedAccount_);
    });
    return false;
  };
  const auto loggedIn = FbLogin().Then(profile).Then(store).Then(link).Then(announce);
  return TaskUtils::OrElse(loggedIn, [token](const std::exception& error) {
    // The player's sign-out came first, so whatever went wrong after it is no fault; the sign-in ends as cancelled.
    if (HasLeft(*token)) {
      Log::Info("The sign-in was left before it was linked: {}", error.what());
      if (const auto service = Instance()) service->ReleaseBoards(&CloudService::movingToLinkedAccount_);
      return Promise<bool>::Resolved(true);
    }
    if (error.what() != std::string_view(FbUserCancelled)) throw;
    return Promise<bool>::Resolved(true);
  });
}

Promise<> CloudService::FbLogin() {
  if (!Sdk().IsInitialized()) InitFacebook();
  if (!NakamaClient::Connected()) return Promise<>::Rejected(std::runtime_error(NakamaClient::NoInternetError));

  Log::Info("Facebook login start");
  Utils::TriggerEvent(Events::FocusLoosedByAppEvent{});
  const Promise<> loggedIn;
  Sdk().LogInWithReadPermissions({"public_profile", "email"}, [loggedIn](const Services::SocialLoginResult& result) {
    if (Sdk().IsLoggedIn()) {
      Log::Info("Facebook login success");
      loggedIn.Resolve();
    } else {
      // The player's own cancel is an answer, not a fault.
      if (result.Cancelled) {
        Log::Info("FB Login error: {}", result.Error);
      } else {
        Log::Error("FB Login error: {}", result.Error);
      }
      loggedIn.Reject(std::runtime_error(result.Cancelled ? FbUserCancelled : result.Error));
    }
  });
  return loggedIn;
}

Promise<std::string> CloudService::GetFbMe() {
  if (!Sdk().IsLoggedIn()) return Promise<std::string>::Rejected(std::runtime_error(NeedFbLoginError));
  Log::Info("fb/me start");
  const std::string token = Sdk().AccessToken();
  return Sdk().GetMyId().Finally([] { Log::Info("fb/me complete"); }).Catch([token](const std::exception& error) {
    if (HasLeft(token)) return Log::Info("Fb Me error after the sign-out: {}", error.what());
    Log::Error("Fb Me error: {}", error.what());
  });
}

Promise<> CloudService::NakamaFacebookLink(const std::string& facebookId, const std::string& token) {
  Log::Info("NakamaFacebookLink start");
  const Promise<> fetched = NakamaClient::Self() != nullptr ? Promise<>::Resolved() : NakamaClient::FetchSelf();
  return fetched.Then([facebookId, token] {
    KeepSignIn(token);
    const std::string linkedId = NakamaClient::Self()->SocialId;
    if (linkedId == facebookId) return Promise<>::Resolved();
    const Promise<> unlinked = linkedId.empty() ? Promise<>::Resolved() : NakamaClient::UnlinkFacebook();
    return TaskUtils::OrElse(unlinked.Then([token] { return NakamaClient::LinkFacebook(token); }),
                             [token](const std::exception& error) { return MoveToLinkedAccount(error, token); });
  });
}

/// An identity that another device has linked opens that device's account. The next launch would go there anyway;
/// going now shows its save at once, and keeps this device from saving to an account that it is about to leave.
Promise<> CloudService::MoveToLinkedAccount(const std::exception& linkError, const std::string& token) {
  if (!IsRefusal(linkError, Protocol::ErrorCode::Conflict)) throw;
  KeepSignIn(token);
  // This game's crowns would stand on the account's boards in place of those of the save it is about to offer.
  Instance()->movingToLinkedAccount_ = true;
  NakamaClient::Disconnect();
  return NakamaClient::FacebookLogin();
}

Promise<> CloudService::FacebookLogout() {
  Sdk().LogOut();
  // The server ends the account's sessions first, so that the device's own login comes after the end.
  const Promise<> signedOut = NakamaClient::Connected() ? NakamaClient::SignOut() : Promise<>::Resolved();
  return TaskUtils::OrElse(signedOut, [](const std::exception&) { return Promise<>::Resolved(); }).Then([] {
    NakamaClient::ForgetStoredSession();
    NakamaClient::Disconnect();
    return NakamaClient::DeviceLogin();
  });
}

void CloudService::InviteFriends() {
  if (!Sdk().IsInitialized()) {
    InitFacebook();
  } else if (Sdk().IsLoggedIn()) {
    Utils::Mobile::Get().ThisDevice->OpenLink(InvitationLink());
  } else {
    FacebookLogin();
  }
}

}  // namespace Crownspire::Cloud
