#include "base/digest.h"
#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/connection.h"
#include "game/online/client/session_setup.h"
#include "game/online/social/social.h"

namespace Crownspire::Cloud {
namespace {

using Connection::Client;
using Protocol::ErrorCode;
using Services::Session;
namespace PrefNames = Utils::PrefNames;

/// The id that opens this installation's account. It is made once.
std::string DeviceId() {
  if (SecurePrefs::GetString(PrefNames::NakamaUsedId).empty()) {
    const std::string id = fmt::format("{}-{}", ToFixed(Time::UtcNow().UnixSeconds(), 0), Digest::RandomGuid());
    SecurePrefs::SetString(PrefNames::NakamaUsedId, id);
    // A crash before the next batch would leave the account without its key.
    SecurePrefs::Flush();
  }
  return SecurePrefs::GetString(PrefNames::NakamaUsedId);
}

Promise<Session> AuthenticateDevice() {
  return Client().AuthenticateDevice(DeviceId());
}

/// A sign-in that this server doesn't honour, though it lets the device in, is over: it has expired, or it was made on
/// another server.
Promise<Session> AuthenticateIdentity() {
  return TaskUtils::OrElse(Client().AuthenticateIdentity(Social::Sdk().AccessToken()), [](const std::exception& error) {
    if (!IsRefusal(error, ErrorCode::Unauthenticated) && !IsRefusal(error, ErrorCode::NotFound)) throw;
    return AuthenticateDevice().Then([](const Session& session) {
      Log::Warning("The server doesn't know this sign-in, so the player has been signed out");
      Social::Sdk().LogOut();
      return session;
    });
  });
}

Promise<> Login(std::string logName, const std::function<Promise<Session>()>& authenticate, KeepToken keepToken) {
  if (NakamaClient::Connected()) return Promise<>::Resolved();
  const auto setUp = [keepToken](const Session& session) { return NakamaSessionHandler(session, keepToken); };
  return Connection::HandleTimeout(Connection::Logged(std::move(logName), authenticate).Then(setUp));
}

Promise<> FreshDeviceLogin() {
  NakamaClient::ForgetStoredSession();
  return Login("device login", AuthenticateDevice, KeepToken::Yes);
}

bool IsCutShort(const std::exception& error) {
  return dynamic_cast<const SessionEndedDuringLogin*>(&error) != nullptr;
}

Promise<> ResumeOrDeviceLogin() {
  const auto stored = Session::Restore(SecurePrefs::GetString(PrefNames::NakamaSessionKey));
  // A session that the game had the server end is over, though it hasn't expired.
  if (!stored || stored->HasExpired(Time::UtcNow()) || stored->Token() == Connection::Get().EndedToken) {
    return FreshDeviceLogin();
  }
  return TaskUtils::OrElse(NakamaSessionHandler(*stored, KeepToken::Yes), [](const std::exception& error) {
    if (!IsRefusal(error, ErrorCode::Unauthenticated) || IsCutShort(error)) throw;
    NakamaClient::Disconnect();
    return FreshDeviceLogin();
  });
}

Promise<> FacebookLoginOnce() {
  return Login("fb login", AuthenticateIdentity, KeepToken::Yes);
}

/// Logs in afresh after the cheat reports sent so far, unless that login has started already. A report that cuts this
/// login short ends it: the game doesn't log in again and again.
Promise<> LoginOnceAfterReports(const std::function<Promise<>()>& login) {
  Connection::State& state = Connection::Get();
  if (state.ReportsLoggedInAgain == state.SessionEndingReports) return state.LoginAfterReport;
  state.ReportsLoggedInAgain = state.SessionEndingReports;
  NakamaClient::Disconnect();
  state.LoginAfterReport = login();
  return state.LoginAfterReport;
}

/// A cheat report ends every session of the account, also the one that a login is setting up: that login starts over
/// at once, once. The steps that the ended session didn't take are taken by the new one.
Promise<> AgainIfCutShort(const std::function<Promise<>()>& login) {
  return TaskUtils::OrElse(login(), [login](const std::exception& error) {
    if (!IsCutShort(error)) throw;
    Log::Info("A cheat report ended the session during the login, so the game logs in again: {}", error.what());
    return LoginOnceAfterReports(login);
  });
}

}  // namespace

Promise<> NakamaClient::AutoLogin() {
  return Social::Sdk().IsLoggedIn() ? FacebookLogin() : DeviceLogin();
}

Promise<> NakamaClient::DeviceLogin() {
  if (Connected()) return Promise<>::Resolved();
  return AgainIfCutShort(ResumeOrDeviceLogin);
}

Promise<> NakamaClient::FacebookLogin() {
  if (Connected()) return Promise<>::Resolved();
  if (!Social::Sdk().IsInitialized()) return Promise<>::Rejected(std::runtime_error("Fb is not inited"));
  if (!Social::Sdk().IsLoggedIn()) return Promise<>::Rejected(std::runtime_error("Fb is not logged in"));
  return AgainIfCutShort(FacebookLoginOnce);
}

bool Connection::LogInAgainAfterReports() {
  const State& state = Get();
  if (state.ReportsLoggedInAgain == state.SessionEndingReports || state.SetUpsUnderWay > 0) return false;
  Log::Info("A cheat report ended the session, so the game logs in again");
  LoginOnceAfterReports(Social::Sdk().IsLoggedIn() ? FacebookLoginOnce : ResumeOrDeviceLogin);
  return true;
}

void NakamaClient::SessionEnded() {
  if (!Connection::LogInAgainAfterReports()) Disconnect();
}

Promise<> NakamaClient::CustomLogin(const std::string& id) {
  const auto authenticate = [id] { return Client().AuthenticateCustom(id); };
  return Login("custom login", authenticate, KeepToken::No);
}

void NakamaClient::ForgetStoredSession() {
  SecurePrefs::DeleteKey(PrefNames::NakamaSessionKey);
}

}  // namespace Crownspire::Cloud
