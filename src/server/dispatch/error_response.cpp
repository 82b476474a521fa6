#include "server/dispatch/error_response.h"

#include <fmt/core.h>

#include "base/log.h"
#include "server/database/database.h"
#include "server/dispatch/write_health.h"

namespace Crownspire::Server {

Response ErrorResponse(ErrorCode code, const std::string& message) {
  const int status = static_cast<int>(code);
  return {status, Protocol::Encode(Protocol::ErrorReply{status, message})};
}

Response TooManyTriesResponse(int waitSeconds) {
  const int status = static_cast<int>(ErrorCode::TooManyRequests);
  const auto [unit, count] = Protocol::ReadableWaitOf(waitSeconds);
  using enum Protocol::ReadableWait::Unit;
  const char* unitName = unit == Seconds ? "second" : unit == Minutes ? "minute" : "hour";
  const std::string message =
      fmt::format("Too many tries; try again in {} {}{}", count, unitName, count == 1 ? "" : "s");
  return {.Status = status,
          .Body = Protocol::Encode(Protocol::ErrorReply{status, message, waitSeconds}),
          .RetryAfter = waitSeconds};
}

Response NameBusyResponse() {
  const int status = static_cast<int>(ErrorCode::Unavailable);
  constexpr int wait = 1;
  return {.Status = status,
          .Body = Protocol::Encode(Protocol::ErrorReply{
              status, "Other sign-ins to this name are under way; try again soon", wait, Protocol::NameBusyReason}),
          .RetryAfter = wait};
}

Response ResponseToCurrentException(WriteHealth* health, std::uint64_t writes) {
  try {
    throw;
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal.Code(), refusal.what());
  } catch (const JsonError& error) {
    return ErrorResponse(ErrorCode::BadRequest, error.what());
  } catch (const DatabaseError& error) {
    if (!error.IsDiskFailure() || health == nullptr) Log::Error("A request failed in the database. {}", error.what());
    if (error.IsDiskFailure()) {
      if (health != nullptr) health->Refused(error.what(), writes);
      return ErrorResponse(ErrorCode::InsufficientStorage, "The server can't write to its disk");
    }
    return ErrorResponse(ErrorCode::Unavailable, "The server can't reach its data; try again soon");
  } catch (const std::exception& error) {
    Log::Error("A request failed: {}", error.what());
    return ErrorResponse(ErrorCode::Internal, "Something went wrong on the server");
  }
}

}  // namespace Crownspire::Server
