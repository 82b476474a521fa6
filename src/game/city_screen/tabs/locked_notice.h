#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI {

/// Says in the middle of a tab that it opens at this many crowns.
Node LockedNotice(std::string_view term, int crowns);

}  // namespace Crownspire::UI
