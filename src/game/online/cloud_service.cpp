/*
 * Ties the online client to the game's lifecycle: game events, focus, pause and a repeating clock
 * lead to logins, profile updates and leaderboard writes. Start brings up the social account
 * before the client, and started_ keeps the other callbacks from logging in until both are ready.
 * Update then drives everything by frame time, so the client's pending work and timers move only
 * while it is called. Server calls such as the time and the cheat report return promises.
 */
#include "game/online/cloud_service.h"

#include "base/numbers.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/online/client/nakama_client.h"
#include "game/online/current_save.h"
#include "game/online/social/social.h"
#include "protocol/procedures.h"

namespace Crownspire::Cloud {

void CloudService::OnEnable() {
  // The event type is spelled out where the handler takes no argument from which it could be
  // deduced.
  Utils::ListenWhileActive<Events::AvatarSelectEvent>(this, &CloudService::OnAvatarSelected);
  Utils::ListenWhileActive(this, &CloudService::OnDisplayNameChanged);
  Utils::ListenWhileActive(this, &CloudService::OnGameOver);
  Utils::ListenWhileActive<Events::FacebookLoginSuccess>(this, &CloudService::UpdateLeaderboardsMetadata);
  Utils::ListenWhileActive(this, &CloudService::OnGemsCheated);
  // The handler is static, so `this` serves only as the key by which OnDisable disconnects it.
  NakamaClient::OnNotificationReceived().Connect(this, OnNotificationReceived);
}

void CloudService::OnDisable() {
  NakamaClient::OnNotificationReceived().Disconnect(this);
}

void CloudService::Start() {
  // The clock runs from here on, even while the social account is still starting, which is why its
  // handler checks started_ before it logs in.
  prestigeSendingTimer_.OnExpired = [this] { OnPrestigeClockExpired(); };
  prestigeSendingTimer_.Reset(PrestigeSendingSec);
  prestigeSendingTimer_.Unpause();

  InitFacebook().While(this).Then([this] {
    NakamaClient::Init();
    started_ = true;
    if (bots_.IsRunning()) return;
    // After a restart with a loaded save, the boards show its crowns at once, not a minute later.
    NakamaClient::AutoLogin().While(this).Then(CheckOnlineSaves).Finally([this] {
      // In Finally, so that unsent crowns and tower records are tried even when the login or the
      // look at the saves has failed.
      CheckPrestigeSending();
      SendUnsentTowerRecords();
    });
  });
}

void CloudService::Update() {
  Social::Sdk().Poll();
  NakamaClient::ExecuteActions(Time::DeltaTime());
  // Before the prestige clock: on a change of account this clears the crowns last sent, which the
  // clock's handler compares with the current ones.
  FollowAccount();
  prestigeSendingTimer_.Advance(Time::DeltaTime());
  timers_.Advance(Time::DeltaTime());
}

void CloudService::OnFocus(bool focused) {
  if (!focused) {
    // Leaving the game may be the last chance to send the crowns, so this doesn't wait for the
    // clock.
    CheckPrestigeSending();
  } else if (started_) {
    NakamaClient::AutoLogin().While(this).Then([] {
      if (Scenes::ActiveName() == Utils::SceneSystem::LocationSceneName) CheckOnlineSaves();
    });
  }
}

void CloudService::OnPause(bool paused) {
  if (!started_) return;
  if (paused) {
    CheckPrestigeSending();
  } else {
    InitFacebook().Then(NakamaClient::AutoLogin);
  }
}

void CloudService::OnQuit() {
  NakamaClient::Disconnect();
  PersistentSingleton::OnQuit();
}

void CloudService::OnPrestigeClockExpired() {
  // Set again before the early return, so the clock goes on repeating while the bots run.
  prestigeSendingTimer_.Reset(PrestigeSendingSec);
  if (bots_.IsRunning()) return;
  // Even with nothing to send, this finds a server that has come back. A tower record that could not be stored goes
  // out with it, without waiting for another game in its city.
  SendUnsentTowerRecords();
  // A pending promise means a write is under way, so no separate login is started beside it. A
  // settled one, as when the crowns haven't changed, leaves the login to the next line.
  const bool isSending = CheckPrestigeSending().IsPending();
  if (started_ && !isSending) NakamaClient::AutoLogin();
}

void CloudService::OnAvatarSelected() {
  // The save system has heard of it first.
  if (const Saves::OnlineSaveData* save = ProfileSave()) NakamaClient::UpdateAvatar(save->SelectedAvatar);
  UpdateLeaderboardsMetadata();
}

void CloudService::OnDisplayNameChanged(const Events::DisplayNameChanged& event) {
  // Without a profile save the account's name stays, but the boards are still asked to refresh.
  if (ProfileSave() != nullptr) NakamaClient::UpdateDisplayName(event.NewName);
  UpdateLeaderboardsMetadata();
}

void CloudService::OnGemsCheated(const Events::GemsCheatedEvent& event) {
  // The report ends the session; the client disconnects as the reply comes, and logs in again.
  BanMe(Enums::BanReason::GemsDiff, fmt::format("Gems Diff: {}", event.GemsDiff));
}

void CloudService::OnNotificationReceived(const Protocol::Notification& notification) {
  // This code is handled here and never reaches the game's listeners.
  if (notification.Code == Protocol::DropSessionCode) return NakamaClient::SessionEnded();
  Utils::TriggerEvent(Events::NakamaNotificationEvent{
      .Code = notification.Code,
      .Subject = notification.Subject,
      .Content = notification.Content,
      .SenderId = notification.SenderId,
      .CreatedAt = DateTime::Parse(notification.CreateTime).value_or(DateTime()),
  });
}

Promise<DateTime> CloudService::GetOnlineTime() {
  return NakamaClient::CallRpc(Protocol::GetTime::ProcedureId, "{}").Then([](const std::string& reply) {
    // The reply is a bare count of Unix seconds: "1700000000" becomes 2023-11-14 22:13:20 UTC.
    // Anything that doesn't parse rejects the promise.
    const std::optional<std::int64_t> seconds = ParseInt(reply);
    if (!seconds) throw NakamaException("The server's time is not a number");
    return DateTime::FromUnixSeconds(static_cast<double>(*seconds));
  });
}

Promise<bool> CloudService::BanMe(Enums::BanReason reason, const std::string& additionalInfo) {
  const std::string payload =
      fmt::format(R"({{"Reason": {}, "Message": {}}})", static_cast<int>(reason), Json(additionalInfo).Dump());
  return NakamaClient::CallRpcEndingSessions(Protocol::CheatReport::ProcedureId, payload)
      .Then([](const std::string& reply) { return reply == Protocol::SuccessReply; });
}

}  // namespace Crownspire::Cloud
