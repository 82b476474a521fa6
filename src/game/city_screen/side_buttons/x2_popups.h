#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI {

/// Offers the x2 booster for a video.
Node X2OfferPopup();
Node X2SuccessPopup();

}  // namespace Crownspire::UI
