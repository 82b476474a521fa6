/*
 * Turns failures into replies whose status and encoded ErrorReply carry the same code. The plain
 * builders work from their arguments alone, while ResponseToCurrentException rethrows the
 * exception being handled and chooses the reply by its type. For a database error it also tells
 * the WriteHealth in the note, if there is one, and logs what the health was not told.
 */
#include "server/dispatch/error_response.h"

#include <fmt/core.h>

#include "base/log.h"
#include "server/database/database.h"
#include "server/dispatch/refusal_words.h"
#include "server/dispatch/write_health.h"

namespace Crownspire::Server {

Response ErrorResponse(ErrorCode code, const std::string& message, const std::string& reason) {
  const int status = static_cast<int>(code);
  return {status, Protocol::Encode(Protocol::ErrorReply{.Code = status, .Message = message, .Reason = reason})};
}

Response TooManyTriesResponse(int waitSeconds) {
  const int status = static_cast<int>(ErrorCode::TooManyRequests);
  // The unit and count serve only the sentence; the body and RetryAfter both carry waitSeconds
  // unchanged.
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

Response ResponseToCurrentException(const HealthNote& note) {
  try {
    // Rethrowing lets one function sort exceptions for every catch block that calls it; with no
    // exception in flight, a bare throw ends the program. Handlers are tried from the top, so
    // std::exception must stay last or it would take the narrower types. What doesn't derive from
    // std::exception passes on to the caller.
    throw;
  } catch (const HandedOnRefusal& refusal) {
    return refusal.Reply();
  } catch (const Refusal& refusal) {
    return ErrorResponse(refusal.Code(), refusal.what(), refusal.Reason());
  } catch (const JsonError& error) {
    return ErrorResponse(ErrorCode::BadRequest, error.what());
  } catch (const DatabaseError& error) {
    using enum DatabaseError::Cause;
    // True only with a health to tell, which is why the pointer is used unchecked further down. A
    // full disk met by a read has Writing false: it is logged here, the health hears nothing, and
    // the reply is the same as a write's.
    const bool toldToHealth = error.IsDiskFailure() && note.Writing && note.Health != nullptr;
    if (!toldToHealth) Log::Error("A request failed in the database. {}", error.what());
    if (error.Why() == Unreachable && note.Health != nullptr) note.Health->Unreachable();
    if (!error.IsDiskFailure()) {
      // The database's own words stay in the log; the client gets a general sentence.
      return ErrorResponse(ErrorCode::Unavailable, "The server can't reach its data; try again soon");
    }
    // Both disk replies share one status, so a client can tell a missing folder from a disk that
    // takes no writes only by Reason.
    const bool gone = error.Why() == FileGone;
    if (toldToHealth) {
      // Told to anyone who asks the health, so without the paths and the other internals of the database's words.
      const auto [reason, remedy] = WordsFor(error.Why());
      note.Health->Refused(reason, error.what(), remedy, note.Writes);
    }
    const int status = static_cast<int>(ErrorCode::InsufficientStorage);
    const Protocol::ErrorReply reply{
        .Code = status,
        .Message = gone ? "The server's data folder is gone, as when its disk drops out"
                        : "The server can't write to its disk",
        .Reason = std::string(gone ? Protocol::FolderGoneReason : Protocol::DiskFullReason)};
    return {status, Protocol::Encode(reply)};
  } catch (const std::exception& error) {
    Log::Error("A request failed: {}", error.what());
    return ErrorResponse(ErrorCode::Internal, "Something went wrong on the server");
  }
}

}  // namespace Crownspire::Server
