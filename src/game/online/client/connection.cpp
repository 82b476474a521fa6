/*
 * Holds the client, session and socket in one run-wide `State`, reached through `Get`, and decides
 * from it whether the game is connected. `Init` creates the client for a server, after which
 * `ExecuteActions` has to be called regularly, since it delivers the replies and advances the
 * time-outs. Operations pass through `HandleConnection`, which logs in when the session or socket
 * is no longer usable. Failures end in `LogError`, which also tells the player when the server on
 * this device can't store.
 */
#include "game/online/client/connection.h"

#include "base/build_info.h"
#include "engine/core/time.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/run_state.h"
#include "game/online/client/nakama_exception.h"
#include "game/ui/navigation/notices.h"
#include "services/http/url.h"

namespace Crownspire::Cloud {
namespace Connection {
namespace {

// The socket calls these from `ExecuteActions`, on the main thread.

void OnReceivedChannelMessage(const Protocol::ChannelMessage& message) {
  // The guard keeps a listener's exception from reaching the socket that is delivering the
  // message.
  Log::Guarded("a chat listener", [&] { Utils::TriggerEvent(Events::ChatMessageReceivedEvent{&message}); });
}

void OnReceivedNotification(const Protocol::Notification& notification) {
  Log::Guarded("a notification listener", [&] { Get().OnNotificationReceived.Emit(notification); });
}

void OnReceivedError(const Services::BackendError& error) {
  Log::Error("{}", error.what());
}

}  // namespace

State& Get() {
  return Utils::RunState<State>();
}

Services::BackendClient& Client() {
  if (!Get().Client) throw NakamaException("There is no client for the server");
  return *Get().Client;
}

const Services::Session& Session() {
  if (!Get().Session) throw NakamaException("There is no session");
  return *Get().Session;
}

Services::RealtimeSocket& Socket() {
  if (!Get().Socket) throw NakamaException("There is no socket");
  return *Get().Socket;
}

void ReplaceSocket(std::shared_ptr<Services::RealtimeSocket> socket) {
  if (socket) {
    socket->OnChannelMessage = OnReceivedChannelMessage;
    socket->OnNotification = OnReceivedNotification;
    socket->OnError = OnReceivedError;
  }
  // The channel was joined on the socket before; the new one joins again.
  Get().GroupChannel.reset();
  // The new socket is in place before the old one is closed, so anything that the closing sets off
  // already finds the new state.
  if (const auto replaced = std::exchange(Get().Socket, std::move(socket))) replaced->Close();
}

std::uint64_t Connections() {
  return Get().Client ? Get().Client->Connections() : 0;
}

Promise<> HandleConnection() {
  if (NakamaClient::Connected()) return Promise<>::Resolved();
  // A channel joined on the lost connection is of no use to the one that the login sets up.
  Get().GroupChannel.reset();
  return NakamaClient::AutoLogin();
}

namespace {
const TimeSpan DiskNoticeSpacing = TimeSpan::FromSeconds(10 * 60);
}  // namespace

void LogError(std::string_view action, const std::exception& error) {
  Log::Error("Nakama error when '{}':\n'{}'", action, error.what());
  if (!NakamaClient::IsDiskFailure(error)) return;
  // The folder that went away needs its disk back, not space. Each notice keeps its words, so each has a name.
  const bool folderGone = NakamaException(error).Reason() == Protocol::FolderGoneReason;
  const std::string name = folderGone ? "ServerFolderPopup" : "ServerDiskPopup";
  // Told again after a while, or at once when the device's clock went back.
  const DateTime now = Time::UtcNow();
  const auto shown = Get().DiskNoticeShown.find(name);
  // After a notice at 12:00, a failure at 12:05 stays silent and one at 12:10 shows it again. The
  // two names are timed apart, so one notice doesn't hold back the other.
  if (shown != Get().DiskNoticeShown.end() && now >= shown->second && now - shown->second < DiskNoticeSpacing) return;
  Get().DiskNoticeShown.insert_or_assign(name, now);
  if (folderGone) {
    UI::ShowNotice(name, "stored.server_folder_title", "stored.server_folder");
  } else {
    UI::ShowNotice(name, "stored.server_disk_title", "stored.server_disk");
  }
}

}  // namespace Connection

bool NakamaClient::IsDiskFailure(const std::exception& error) {
  // The same refusal from a remote server says nothing about this device's disk, so it doesn't
  // count here.
  return Connection::Get().ServerOnThisDevice && IsRefusal(error, Protocol::ErrorCode::InsufficientStorage);
}

std::string NakamaClient::NakamaConnectionData::Url() const {
  // Only an IPv6 address has a colon in it. It needs brackets, or its colons would run into the
  // one before the port.
  const bool isIpv6 = Host.find(':') != std::string::npos;
  return fmt::format("{}://{}:{}", Scheme, isIpv6 ? '[' + Host + ']' : Host, Port);
}

Services::BackendOptions NakamaClient::NakamaConnectionData::ToOptions() const {
  return {.Url = Url(), .ServerKey = ServerKey, .Timeout = NetworkTimeout, .AuthoritiesFile = AuthoritiesFile};
}

NakamaClient::NakamaConnectionData& NakamaClient::BetaServerData() {
  return Connection::Get().BetaServerData;
}

NakamaClient::NakamaConnectionData& NakamaClient::ReleaseServerData() {
  return Connection::Get().ReleaseServerData;
}

NakamaClient::NakamaConnectionData& NakamaClient::ServerData() {
  return BuildInfo::IsDevelopment() ? BetaServerData() : ReleaseServerData();
}

void NakamaClient::Init(const NakamaConnectionData& server) {
  // The session and socket belong to the client before, so they go first, even if the new address
  // then turns out to be unusable.
  Disconnect();
  Log::Guarded("the start of the server's client", [&] {
    // Throws before anything below is changed, so the client and its flags stay in step.
    if (!Services::Url::Parse(server.Url())) throw NakamaException("No server is configured");
    Connection::Get().Client = std::make_unique<Services::BackendClient>(server.ToOptions());
    Connection::Get().ServerOnThisDevice = server.OnThisDevice;
    Connection::Get().DiskNoticeShown.clear();
    // The requests of the client before it will never end.
    Connection::Get().LastWriteEnded = Promise<>::Resolved();
  });
}

void NakamaClient::ExecuteActions(float deltaTime) {
  Connection::State& state = Connection::Get();
  // Replies are handled before the timers advance, so one that arrives in the same frame as its
  // time-out still counts.
  if (state.Client) state.Client->Poll();
  state.Timers.Advance(deltaTime);
}

bool NakamaClient::Connected() {
  const Connection::State& state = Connection::Get();
  // An open socket isn't enough, as requests need a session that hasn't expired. With
  // `ClockIsAhead` the device's time can't judge that, so the expiry is ignored.
  return state.Session && (state.ClockIsAhead || !state.Session->HasExpired(Time::UtcNow())) && state.Socket &&
         state.Socket->IsConnected();
}

// Points into the state, so the pointer is good only until `Self` is replaced or the state goes.
const Protocol::User* NakamaClient::Self() {
  const std::optional<Protocol::User>& self = Connection::Get().Self;
  return self ? &*self : nullptr;
}

Signal<const Protocol::Notification&>& NakamaClient::OnNotificationReceived() {
  return Connection::Get().OnNotificationReceived;
}

// Leaves the client and `Self` as they are, so a later login can use the same client.
void NakamaClient::Disconnect() {
  Connection::Get().Session.reset();
  Connection::Get().GroupChannel.reset();
  Connection::ReplaceSocket(nullptr);
}

}  // namespace Crownspire::Cloud
