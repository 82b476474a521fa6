#pragma once

#include <string>
#include <type_traits>

#include "base/promise.h"
#include "services/backend/backend_error.h"

namespace Crownspire::Services {

/// Reads a successful reply into its record. One that makes no sense is a `BackendError` like any other failure.
template <class Reply>
Reply ReadReply(const std::string& body) {
  if constexpr (std::is_same_v<Reply, std::string>) {
    return body;
  } else {
    try {
      return Protocol::Decode<Reply>(body);
    } catch (const JsonError& error) {
      throw BackendError(std::string("The server's reply is unreadable: ") + error.what());
    }
  }
}

/// Turns the text of a reply into what its request promises.
template <class Request>
auto Typed(const Promise<std::string>& text) {
  if constexpr (!requires { typename Request::Reply; }) {
    return text;
  } else if constexpr (std::is_same_v<typename Request::Reply, Protocol::Empty>) {
    return text.Then([](const std::string& body) { ReadReply<Protocol::Empty>(body); });
  } else {
    return text.Then(ReadReply<typename Request::Reply>);
  }
}

}  // namespace Crownspire::Services
