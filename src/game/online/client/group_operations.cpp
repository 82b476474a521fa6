/*
 * Sends the clan and clan chat requests and keeps the one joined channel in the shared connection
 * state. A successful chat join stores the channel there, sending a message and leaving the chat
 * take its id from there, and leaving the chat or leaving or deleting a clan clears it. So a chat
 * has to be joined before a message can be sent, while reading history takes the channel id from
 * the caller.
 */
#include <algorithm>

#include "game/online/client/connection.h"
#include "protocol/limits.h"

namespace Crownspire::Cloud {

using namespace Connection;

namespace {

void ForgetChannel() {
  Get().GroupChannel.reset();
}

// Called inside an operation, so the id is read when the request goes out, and a missing join
// rejects the caller's promise.
const std::string& ChannelId() {
  if (!Get().GroupChannel) throw NakamaException("No chat has been joined");
  return Get().GroupChannel->Id;
}

/// A join belongs to the socket that it was sent on. When a newer login's socket replaces that one, which closes it,
/// the join goes again on the new socket; only a failure on the socket that is still in use is the join's own.
Promise<Protocol::Channel> JoinOnPresentSocket(const std::string& groupId) {
  const std::shared_ptr<Services::RealtimeSocket> socket = Get().Socket;
  if (!socket) throw NakamaException("There is no socket");
  const auto joined = socket->Call(Protocol::JoinChat{groupId}).Then([](const Protocol::Channel& channel) {
    Get().GroupChannel = channel;
    return channel;
  });
  return TaskUtils::OrElse(joined, [socket, groupId](const std::exception&) {
    // When the join fails on socket A after B has taken its place, it goes again on B. Holding A
    // in the capture keeps it alive, so a new socket can't get the same address and pass for it.
    // The bare throw needs this handler to run while the error is being caught.
    if (Get().Socket == socket || !NakamaClient::Connected()) throw;
    return JoinOnPresentSocket(groupId);
  });
}

}  // namespace

Promise<std::optional<Protocol::Group>> NakamaClient::GetMyGroup() {
  return Send("GetMyGroup", Protocol::ListMyGroups{}).Then([](const Protocol::GroupList& list) {
    return list.Groups.empty() ? std::nullopt : std::optional(list.Groups.front());
  });
}

Promise<> NakamaClient::JoinToGroup(const std::string& groupId) {
  return Send("JoinToGroup", Protocol::JoinGroup{groupId});
}

Promise<> NakamaClient::LeaveFromGroup(const std::string& groupId) {
  // The channel is dropped only after the server has accepted, so a refused request leaves it in
  // place.
  return Operation("LeaveFromGroup", [groupId] { return Call(Protocol::LeaveGroup{groupId}).Then(ForgetChannel); });
}

Promise<> NakamaClient::PromoteMember(const std::string& groupId, const std::string& userId) {
  return Send("PromoteMember", Protocol::PromoteGroupUser{groupId, userId});
}

Promise<> NakamaClient::KickMember(const std::string& groupId, const std::string& userId) {
  return Send("KickMember", Protocol::KickGroupUser{groupId, userId});
}

Promise<> NakamaClient::DeleteGroup(const std::string& groupId) {
  return Operation("DeleteGroup", [groupId] { return Call(Protocol::DeleteGroup{groupId}).Then(ForgetChannel); });
}

Promise<Protocol::Channel> NakamaClient::JoinToGroupChat(const std::string& groupId) {
  return Operation("JoinToGroupChat", [groupId] {
    const std::optional<Protocol::Channel>& joined = Get().GroupChannel;
    // Asking for another clan's chat does send a request, and its reply replaces the cached
    // channel.
    if (joined && joined->GroupId == groupId && Connected()) return Promise<Protocol::Channel>::Resolved(*joined);
    return JoinOnPresentSocket(groupId);
  });
}

Promise<> NakamaClient::LeaveGroupChat() {
  return Operation("LeaveGroupChat",
                   [] { return Socket().Call(Protocol::LeaveChat{ChannelId()}).Then(ForgetChannel); });
}

Promise<> NakamaClient::SendChatMessage(const std::string& content) {
  return Operation("SendChatMessage", [content] {
    return Socket().Call(Protocol::WriteChatMessage{ChannelId(), content});
  });
}

Promise<std::vector<Protocol::ChannelMessage>> NakamaClient::GetChatHistory(const std::string& channelId, int limit,
                                                                            bool forward) {
  // Only the upper end is capped: a limit of 250 becomes one full page, and no second page is
  // fetched.
  const Protocol::ListChannelMessages request{channelId, std::min(limit, Protocol::MaxPageSize), forward};
  const auto ask = [request] { return Call(request); };
  const auto report = [channelId](const std::exception& error) {
    Log::Error("[GetChatHistory] Could not list channel messages for channel {} :{}", channelId, error.what());
  };
  return HandleConnection()
      .Then([ask, report] { return HandleTimeout(Reported(ask, report)); })
      .Then([](const Protocol::ChannelMessageList& list) { return list.Messages; });
}

}  // namespace Crownspire::Cloud
