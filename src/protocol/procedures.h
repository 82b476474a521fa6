#pragma once

#include "protocol/codec.h"

namespace Crownspire::Protocol {

/// A remote procedure is posted to this path followed by its id. Payload and reply are texts.
constexpr std::string_view ProcedurePath = "/v1/rpc/";
constexpr std::string_view SuccessReply = "success";

/// The reply is the decimal number of whole seconds since 1970, UTC.
struct GetTime {
  static constexpr std::string_view ProcedureId = "get_time";
  using Reply = std::string;

  void Visit(Fields&) {}
};

/// The two forms of the Authorization header: the prefix is followed by the server key or by a session token.
constexpr std::string_view KeyPrefix = "Key ";
constexpr std::string_view BearerPrefix = "Bearer ";

/// The path that a request record is posted to.
template <class Request>
std::string PathOf() {
  if constexpr (requires { Request::ProcedureId; }) {
    return std::string(ProcedurePath).append(Request::ProcedureId);
  } else {
    return std::string(Request::Path);
  }
}

}  // namespace Crownspire::Protocol
