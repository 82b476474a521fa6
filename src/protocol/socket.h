#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

constexpr std::string_view SocketPath = "/v1/socket";

/// The types of the frames that the server sends.
constexpr std::string_view ReplyFrame = "reply";
constexpr std::string_view ErrorFrame = "error";
constexpr std::string_view MessageFrame = "message";
constexpr std::string_view NotificationFrame = "notification";

/// Everything on the socket is a frame.
struct Frame {
  /// Chosen by the client, from 1, and repeated in the reply or error. Zero in what the server pushes.
  std::int64_t Id = 0;
  std::string Type{};
  /// The JSON of the record that belongs to the type.
  std::string Body{};

  void Visit(Fields& field) {
    field("Id", Id);
    field("Type", Type);
    field("Body", Body);
  }
};

/// Tells the client to drop its session.
constexpr int DropSessionCode = 101;

struct Notification {
  std::string Id{};
  std::string Subject{};
  std::string Content{};
  int Code = 0;
  std::string SenderId{};
  std::string CreateTime{};
  bool Persistent = false;

  void Visit(Fields& field) {
    field("Id", Id);
    field("Subject", Subject);
    field("Content", Content);
    field("Code", Code);
    field("SenderId", SenderId);
    field("CreateTime", CreateTime);
    field("Persistent", Persistent);
  }
};

}  // namespace Crownspire::Protocol
