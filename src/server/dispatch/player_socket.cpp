/*
 * Connects one session's socket to the dispatcher: requests come in through OnMessage and are
 * answered in frames with their own id, while pushes come through Hear. OnOpen must run first, as
 * it stores the peer that pushes are sent to and lists the socket under its account; OnClose takes
 * it off that list. A successful chat join or leave changes which channel's pushes Hear drops.
 */
#include "server/dispatch/player_socket.h"

#include <algorithm>
#include <utility>

#include "protocol/chat.h"
#include "server/accounts/sessions.h"
#include "server/dispatch/dispatcher.h"
#include "server/dispatch/error_response.h"

namespace Crownspire::Server {
namespace {

bool Succeeded(const Response& response) {
  return response.Status == 200;
}

std::string ReplyFrame(std::int64_t id, Response response) {
  const std::string_view type = Succeeded(response) ? Protocol::ReplyFrame : Protocol::ErrorFrame;
  return Protocol::Encode(Protocol::Frame{id, std::string(type), std::move(response.Body)});
}

}  // namespace

void PlayerSocket::OnOpen(Peer& peer) {
  peer_ = &peer;
  openSockets_.emplace(session_.Subject, this);
}

void PlayerSocket::OnMessage(std::string message, std::function<void(std::string)> reply) {
  Protocol::Frame request;
  try {
    request = Protocol::Decode<Protocol::Frame>(message);
    // `reply` keeps the connection, and so this handler, alive.
    dispatcher_.OnFrame(session_, request, [this, request, reply](Response response) {
      // Noted before the reply goes out, and only on success, so a refused leave doesn't silence
      // the channel.
      if (Succeeded(response)) NoteSuccess(request);
      reply(ReplyFrame(request.Id, std::move(response)));
    });
  } catch (const std::exception&) {
    // If decoding itself failed, request is still the default frame, and the error carries that
    // frame's id.
    reply(ReplyFrame(request.Id, ResponseToCurrentException()));
  }
}

void PlayerSocket::OnClose() {
  const auto [first, last] = openSockets_.equal_range(session_.Subject);
  // An account may have several sockets open, so only the entry that points to this one is erased.
  // OnOpen must have put it there, since erasing the end iterator is undefined.
  openSockets_.erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
}

void PlayerSocket::Hear(const std::string& channelId, const std::shared_ptr<const std::string>& frame, DateTime now) {
  if (session_.HasExpired(now)) {
    peer_->Close();
  } else if (dispatcher_.HasEnded(session_)) {
    // However the server learnt of the end, the socket passes nothing on after it. What the end itself told is not
    // known here, so this notice carries nothing more.
    End(std::make_shared<const std::string>(SessionEndedFrame("{}", now)));
  } else if (channelId.empty() || channelId != leftChannelId_) {
    peer_->Send(frame);
  }
}

void PlayerSocket::End(const std::shared_ptr<const std::string>& notice) {
  // Marked before sending, so a second call sends no second notice.
  if (std::exchange(ended_, true)) return;
  peer_->Send(notice);
  peer_->Finish();
}

void PlayerSocket::NoteSuccess(const Protocol::Frame& request) {
  if (request.Type == Protocol::JoinChat::Type) {
    leftChannelId_.clear();
  } else if (request.Type == Protocol::LeaveChat::Type) {
    leftChannelId_ = Protocol::Decode<Protocol::LeaveChat>(request.Body).ChannelId;
  }
}

}  // namespace Crownspire::Server
