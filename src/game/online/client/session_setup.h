#pragma once

#include "base/promise.h"
#include "game/online/client/nakama_exception.h"
#include "services/backend/session.h"

namespace Crownspire::Cloud {

/// Whether a later device login may resume the session.
enum class KeepToken { No, Yes };

/// A cheat report of this game ended the account's sessions while the login set its session up. It carries the error
/// of the step that was cut short.
class SessionEndedDuringLogin : public NakamaException {
 public:
  explicit SessionEndedDuringLogin(const std::exception& cause) : NakamaException(cause) {}
};

/// What follows every login: opens the socket, brings the account in line with the save and the device, and joins the
/// clan's chat. The client counts as connected from the first of these on, even when a later one fails.
Promise<> NakamaSessionHandler(const Services::Session& session, KeepToken keepToken);

}  // namespace Crownspire::Cloud
