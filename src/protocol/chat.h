#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

/// The codes of channel messages that this server sends.
enum class MessageCode { Chat = 0, Joined = 3, Left = 5, Kicked = 6, Promoted = 7 };

/// The content of a message that a player wrote.
struct ChatMessagePayload {
  std::string Message{};
  std::string DisplayName{};
  std::string Avatar{};
  std::string Location{};

  void Visit(Fields& field) {
    field("Message", Message);
    field("DisplayName", DisplayName);
    field("Avatar", Avatar);
    field("Location", Location);
  }
};

/// The content of every other message: the member that it is about.
struct ChatSystemMessagePayload {
  std::string Handle{};
  std::string UserId{};

  void Visit(Fields& field) {
    field("handle", Handle);
    field("user_id", UserId);
  }
};

struct ChannelMessage {
  std::string MessageId{};
  std::string ChannelId{};
  std::string GroupId{};
  std::string SenderId{};
  std::string Username{};
  int Code = 0;
  std::string Content{};
  /// Round-trip ISO 8601, UTC. No two messages of a channel have the same time.
  std::string CreateTime{};
  std::string UpdateTime{};
  bool Persistent = true;

  void Visit(Fields& field) {
    field("MessageId", MessageId);
    field("ChannelId", ChannelId);
    field("GroupId", GroupId);
    field("SenderId", SenderId);
    field("Username", Username);
    field("Code", Code);
    field("Content", Content);
    field("CreateTime", CreateTime);
    field("UpdateTime", UpdateTime);
    field("Persistent", Persistent);
  }
};

struct ChannelMessageList {
  std::vector<ChannelMessage> Messages{};

  void Visit(Fields& field) { field("Messages", Messages); }
};

/// Forward gives the oldest messages first, otherwise the newest come first.
struct ListChannelMessages {
  static constexpr std::string_view Path = "/v1/chat/history";
  using Reply = ChannelMessageList;

  std::string ChannelId{};
  int Limit = 1;
  bool Forward = false;

  void Visit(Fields& field) {
    field("ChannelId", ChannelId);
    field("Limit", Limit);
    field("Forward", Forward);
  }
};

struct Channel {
  std::string Id{};
  std::string GroupId{};

  void Visit(Fields& field) {
    field("Id", Id);
    field("GroupId", GroupId);
  }
};

// These three travel on the socket.

struct JoinChat {
  static constexpr std::string_view Type = "chat-join";
  using Reply = Channel;

  std::string GroupId{};

  void Visit(Fields& field) { field("GroupId", GroupId); }
};

struct LeaveChat {
  static constexpr std::string_view Type = "chat-leave";
  using Reply = Empty;

  std::string ChannelId{};

  void Visit(Fields& field) { field("ChannelId", ChannelId); }
};

struct WriteChatMessage {
  static constexpr std::string_view Type = "chat-write";
  using Reply = Empty;

  std::string ChannelId{};
  /// The JSON of a ChatMessagePayload.
  std::string Content{};

  void Visit(Fields& field) {
    field("ChannelId", ChannelId);
    field("Content", Content);
  }
};

}  // namespace Crownspire::Protocol
