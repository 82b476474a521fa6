#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/connection.h"
#include "game/online/social/social.h"

namespace Crownspire::Cloud {

using namespace Connection;
namespace PrefNames = Utils::PrefNames;

namespace {

/// The preference is false while the update is under way, and true once it has succeeded.
Promise<> UpdateAccount(std::string logName, const Protocol::UpdateAccount& update, const char* doneKey) {
  return Operation(std::move(logName), [update, doneKey] {
    SecurePrefs::SetBool(doneKey, false);
    return Call(update).Then([doneKey] { SecurePrefs::SetBool(doneKey, true); });
  });
}

}  // namespace

Promise<> NakamaClient::FetchSelf() {
  return Operation("Fetch self", [] {
    return Call(Protocol::GetAccount{}).Then([](const Protocol::User& account) { Get().Self = account; });
  });
}

Promise<> NakamaClient::UpdateDisplayName(const std::string& displayName) {
  return UpdateAccount("UpdateDisplayName", {.DisplayName = displayName}, PrefNames::CloudNameUpdated);
}

Promise<> NakamaClient::UpdateAvatar(const std::string& avatar) {
  return UpdateAccount("UpdateAvatar", {.AvatarUrl = avatar}, PrefNames::CloudAvatarUpdated);
}

Promise<> NakamaClient::UpdateLocation(const std::string& countryCode) {
  return Send("UpdateLocation", Protocol::UpdateAccount{.Location = countryCode});
}

Promise<> NakamaClient::UpdateMetadata(const std::string& json) {
  return CallRpc(Protocol::UserMetadata::ProcedureId, json).Then([](const std::string& reply) {
    if (reply != Protocol::SuccessReply) throw NakamaException("Could not update user metadata");
  });
}

Promise<> NakamaClient::LinkFacebook(const std::string& token) {
  // An identity that another device linked first is the ordinary way onto a second device, not a fault; nor is a
  // sign-in that the player left while it waited for the connection.
  const auto report = [](const std::exception& error) {
    if (!IsRefusal(error, Protocol::ErrorCode::Conflict) && error.what() != std::string_view(SignInEndedError)) {
      return LogError("LinkFacebook", error);
    }
    Log::Info("LinkFacebook: {}", error.what());
  };
  const auto link = [token] {
    if (token.empty() || token != Social::Sdk().AccessToken()) {
      return Promise<>::Rejected(std::runtime_error(SignInEndedError));
    }
    return Call(Protocol::LinkIdentity{token});
  };
  return ReportedOperation(link, report);
}

Promise<> NakamaClient::UnlinkFacebook() {
  if (Self() == nullptr) return Promise<>::Resolved();
  // The social login would now open another account, so the device brings the player back to this one.
  return Send("UnlinkFacebook", Protocol::UnlinkIdentity{}).Then([] {
    Disconnect();
    ForgetStoredSession();
    return DeviceLogin();
  });
}

Promise<> NakamaClient::SignOut() {
  return Operation("SignOut", [] {
    Get().EndedToken = Session().Token();
    return Call(Protocol::SignOut{});
  });
}

Promise<> NakamaClient::LinkDevice(const std::string& deviceId) {
  return Send("LinkDevice", Protocol::LinkDevice{deviceId});
}

Promise<std::vector<Protocol::User>> NakamaClient::FetchUsersById(const std::vector<std::string>& ids) {
  return Send("FetchUsersById", Protocol::GetUsers{ids}).Then([](const Protocol::UserList& list) {
    return list.Users;
  });
}

}  // namespace Crownspire::Cloud
