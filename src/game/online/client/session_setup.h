#pragma once

#include "base/promise.h"
#include "services/backend/session.h"

namespace Crownspire::Cloud {

/// Whether a later device login may resume the session.
enum class KeepToken { No, Yes };

/// What follows every login: opens the socket, brings the account in line with the save and the device, and joins the
/// clan's chat. The client counts as connected from the first of these on, even when a later one fails.
Promise<> NakamaSessionHandler(const Services::Session& session, KeepToken keepToken);

}  // namespace Crownspire::Cloud
