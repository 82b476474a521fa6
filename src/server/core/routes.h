#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "protocol/procedures.h"
#include "server/core/call.h"

namespace Crownspire::Server {

/// Which workers carry an operation out.
enum class Lane {
  /// In a read-only transaction.
  Read,
  /// In a write transaction, which is undone when the operation throws.
  Write,
  /// Slow work that must hold up nobody else. It opens its own transactions.
  Slow,
};

enum class Credential { Session, ServerKey };

constexpr const char* JsonContent = "application/json";
constexpr const char* TextContent = "text/plain; charset=utf-8";

struct Route {
  Lane Workers = Lane::Read;
  Credential Needs = Credential::Session;
  const char* ContentType = JsonContent;
  std::function<std::string(Call&, const std::string& body)> Run;
  /// A read whose handler mostly answers in one round trip, and so is tried first as a single read. The others would
  /// pay for a wasted one.
  bool SingleRead = false;
};

/// The table of operations. A handler's request record says where it is found and what it answers.
class Routes {
 public:
  template <class Request, class Reply>
  Route& Add(Lane lane, Reply (*handler)(Call&, const Request&), Credential needs = Credential::Session) {
    constexpr bool IsProcedure = requires {
      Request::ProcedureId;
    };
    constexpr bool AnswersText = std::is_same_v<Reply, std::string> || (IsProcedure && std::is_void_v<Reply>);
    const auto run = [handler](Call& call, const std::string& body) -> std::string {
      const auto request = Protocol::Decode<Request>(body);
      if constexpr (std::is_void_v<Reply>) {
        handler(call, request);
        return std::string(IsProcedure ? Protocol::SuccessReply : "{}");
      } else if constexpr (AnswersText) {
        return handler(call, request);
      } else {
        return Protocol::Encode<typename Request::Reply>(handler(call, request));
      }
    };
    return Slot<Request>() = {lane, needs, AnswersText ? TextContent : JsonContent, run};
  }

  const Route* FindPath(const std::string& path) const { return Find(paths_, path); }
  const Route* FindFrameType(const std::string& type) const { return Find(frameTypes_, type); }

 private:
  using Table = std::map<std::string, Route>;

  template <class Request>
  Route& Slot() {
    if constexpr (requires { Request::Type; }) {
      return frameTypes_[std::string(Request::Type)];
    } else {
      return paths_[Protocol::PathOf<Request>()];
    }
  }

  static const Route* Find(const Table& table, const std::string& key) {
    const auto found = table.find(key);
    return found != table.end() ? &found->second : nullptr;
  }

  Table paths_;
  Table frameTypes_;
};

}  // namespace Crownspire::Server
