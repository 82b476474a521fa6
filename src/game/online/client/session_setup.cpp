/*
 * Carries a login through to a usable account as one promise chain: connect the socket, adopt it,
 * find the country, then run the account steps. The syncing steps compare the fetched account with
 * the save or the device and write only what differs. A failure skips the steps after it and
 * rejects the whole chain. Connection holds the shared state, including a count of session-ending
 * reports that tells an ordinary failure from a session ended midway.
 */
#include "game/online/client/session_setup.h"

#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/connection.h"
#include "game/online/country/country_detector.h"
#include "game/online/current_save.h"

namespace Crownspire::Cloud {
namespace {

namespace PrefNames = Utils::PrefNames;

Promise<std::string> FindCountry() {
  const auto remember = [](const std::string& code) {
    SecurePrefs::SetString(PrefNames::MyLastCountry, code);
    return code;
  };
  // Only a code that was really found is remembered. The fallback below is returned without being
  // stored, so the last known country survives a failed lookup, and the login goes on without one.
  const auto found = CountryDetector::Instance()->GetCountryCode(false).Then(remember);
  return TaskUtils::OrElse(found, [](const std::exception& error) {
    Log::Warning("{}, current lang: {}", error.what(), Localization::Language());
    return Promise<std::string>::Resolved(Utils::ResourceLoader::InternationalFlagCode);
  });
}

Promise<> SyncDisplayName() {
  const Saves::OnlineSaveData* save = ProfileSave();
  // Without a profile save there is nothing to compare, so the account keeps the name it has.
  if (save == nullptr || save->PlayerDisplayName == NakamaClient::Self()->DisplayName) return Promise<>::Resolved();
  return NakamaClient::UpdateDisplayName(save->PlayerDisplayName);
}

Promise<> SyncAvatar() {
  const Saves::OnlineSaveData* save = ProfileSave();
  if (save == nullptr || save->SelectedAvatar == NakamaClient::Self()->AvatarUrl) return Promise<>::Resolved();
  return NakamaClient::UpdateAvatar(save->SelectedAvatar);
}

Promise<> SyncLocation(const std::string& country) {
  return country == NakamaClient::Self()->Location ? Promise<>::Resolved() : NakamaClient::UpdateLocation(country);
}

Promise<> SyncMetadata() {
  // Both sides go through the same ToJson, so this compares the data they hold and not the raw
  // text that the account returned.
  const std::string current = CloudUserMetadata(SecurePrefs::GetString(PrefNames::FacebookId)).ToJson();
  const std::string stored = CloudUserMetadata::FromJson(NakamaClient::Self()->Metadata).ToJson();
  return current == stored ? Promise<>::Resolved() : NakamaClient::UpdateMetadata(current);
}

Promise<> JoinClanChat() {
  return NakamaClient::GetMyGroup().Then([](const std::optional<Protocol::Group>& group) {
    if (group && NakamaClient::Connected()) return NakamaClient::JoinToGroupChat(group->Id).Then([](const auto&) {});
    // With no group, or no connection left to join through, a channel kept from before must not
    // linger.
    Connection::Get().GroupChannel.reset();
    return Promise<>::Resolved();
  });
}

Promise<> SetUpAccount(const std::string& country) {
  // The order matters: FetchSelf comes first because the steps after it compare against Self().
  const std::function<Promise<>()> steps[] = {
      NakamaClient::FetchSelf,
      SyncDisplayName,
      SyncAvatar,
      [country] { return SyncLocation(country); },
      SyncMetadata,
      JoinClanChat,
  };
  Promise<> chain = Promise<>::Resolved();
  for (const auto& step : steps) {
    // The step is captured by copy, as the array is gone once this function returns and the chain
    // may still be running.
    chain = chain.Then([step] {
      // A step must not log in again, or a server that keeps hanging up would be asked without end.
      if (!NakamaClient::Connected()) throw NakamaException("The connection ended during the login");
      return step();
    });
  }
  return chain;
}

}  // namespace

Promise<> NakamaSessionHandler(const Services::Session& session, KeepToken keepToken) {
  Connection::Get().Session = session;
  // A session that has just come from a login yet looks expired points to the device's clock. With
  // an expiry of 12:00 and a local time of 12:30, the flag becomes true.
  Connection::Get().ClockIsAhead = session.HasExpired(Time::UtcNow());
  // Compared again at the end: if it was 2 here and is 3 later, a report came in during this
  // set-up.
  const int reportsBefore = Connection::Get().SessionEndingReports;

  const auto connect = [session] { return Connection::Client().ConnectSocket(session); };
  const auto adopt = [session, keepToken](const std::shared_ptr<Services::RealtimeSocket>& socket) {
    // After a logout or a change of account, this socket and its token would bring the old account back.
    if (Connection::Session().UserId() != session.UserId()) throw NakamaException("Another login has taken over");
    Connection::ReplaceSocket(socket);
    // Stored only once the socket is connected and adopted, so a session that failed to connect
    // leaves the stored token alone.
    if (keepToken == KeepToken::Yes) SecurePrefs::SetString(PrefNames::NakamaSessionKey, session.Token());
  };
  const auto cutShort = [reportsBefore](const std::exception& error) -> Promise<> {
    // An unchanged count means an ordinary failure, which is passed on as it is.
    if (Connection::Get().SessionEndingReports == reportsBefore) throw;
    throw SessionEndedDuringLogin(error);
  };
  // A report whose end of the session came after the last step still ended it.
  const auto endedAfterAll = [reportsBefore] {
    if (Connection::Get().SessionEndingReports == reportsBefore) return;
    throw SessionEndedDuringLogin(NakamaException("A cheat report ended the session as it was set up"));
  };
  // A count rather than a flag, since set-ups may overlap. Finally lowers it after success and
  // failure alike.
  ++Connection::Get().SetUpsUnderWay;
  // Starting from a resolved promise turns an exception thrown by connect into a rejection like
  // any other.
  const auto setUp = Promise<>::Resolved().Then(connect).Then(adopt).Then(FindCountry).Then(SetUpAccount);
  return Connection::HandleTimeout(TaskUtils::OrElse(setUp.Then(endedAfterAll), cutShort)).Finally([] {
    --Connection::Get().SetUpsUnderWay;
  });
}

}  // namespace Crownspire::Cloud
