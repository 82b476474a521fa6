#pragma once

#include <algorithm>

#include "protocol/codec.h"

namespace Crownspire::Protocol {

/// Why the server refused a request. The values are the HTTP statuses.
enum class ErrorCode {
  BadRequest = 400,
  /// The server key, the session or the identity token is missing, forged or expired, or the passphrase is wrong.
  Unauthenticated = 401,
  Forbidden = 403,
  NotFound = 404,
  Conflict = 409,
  TooLarge = 413,
  /// Too many wrong passphrases; `ErrorReply::RetryAfter` says when to try again.
  TooManyRequests = 429,
  Internal = 500,
  /// Busy or cut off from its data. A sign-in to a name that other tries of it hold up has `NameBusyReason`.
  Unavailable = 503,
  /// The server's disk is full or takes no writes. The request changed nothing. `ErrorReply::Reason` says why.
  InsufficientStorage = 507,
};

/// The reason of a sign-in's 503 while as many other tries of its name wait their turn as may: it is no fault of the
/// server, and the name is free again a moment later.
constexpr const char* NameBusyReason = "NameBusy";
/// Why a 507 came: its disk is full or takes no writes, or the database's folder is gone, as when its disk dropped out.
/// A client that knows neither goes by the status alone.
constexpr const char* DiskFullReason = "DiskFull";
constexpr const char* FolderGoneReason = "FolderGone";

/// Why a sign-in's 400 refused the name, so that the game can say it in the player's language. A client that knows
/// none of them, or a reply from a server that gives none, is told that the name is not allowed.
constexpr const char* NameTooLongReason = "NameTooLong";
constexpr const char* NameHiddenSignReason = "NameHiddenSign";
constexpr const char* NameShowsNothingReason = "NameShowsNothing";
constexpr const char* NameMixesScriptsReason = "NameMixesScripts";
constexpr const char* NameTechnicalLetterReason = "NameTechnicalLetter";
constexpr const char* NamePiledMarksReason = "NamePiledMarks";

/// The body of every refusal.
struct ErrorReply {
  int Code = 0;
  std::string Message;
  /// Seconds, for a 429 and for a busy name; the same as the header Retry-After.
  int RetryAfter = 0;
  /// Tells a refusal apart from others of its status when the game must, such as a 507's `DiskFullReason` or
  /// `FolderGoneReason`, or why a name was refused; mostly empty.
  std::string Reason;

  void Visit(Fields& field) {
    field("Code", Code);
    field("Message", Message);
    field("RetryAfter", RetryAfter);
    field("Reason", Reason);
  }
};

/// A wait as a person reads it: seconds under two minutes, then minutes under two hours, then hours. Each is rounded
/// up, so that one who tries again once it is over is never too soon; and since each unit begins at two of it, rounding
/// up adds less than half to the wait (64 s is "64 seconds", not "2 minutes").
struct ReadableWait {
  enum class Unit { Seconds, Minutes, Hours };
  Unit In = Unit::Seconds;
  int Count = 0;

  bool operator==(const ReadableWait&) const = default;
};

inline ReadableWait ReadableWaitOf(int seconds) {
  const auto roundedUp = [](int whole, int part) { return whole / part + (whole % part != 0 ? 1 : 0); };
  using enum ReadableWait::Unit;
  if (seconds < 120) return {Seconds, std::max(seconds, 1)};
  if (const int minutes = roundedUp(seconds, 60); minutes < 120) return {Minutes, minutes};
  return {Hours, roundedUp(seconds, 3600)};
}

}  // namespace Crownspire::Protocol
