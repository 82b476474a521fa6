#pragma once

#include "game/foundation/enums.h"

namespace Crownspire::Locations {
class UserBuilding;
}

namespace Crownspire::Events {

struct BannerShowEvent {};

struct BannerHideEvent {};

struct VideoAdLoadedEvent {};

struct VideoAdOpenedEvent {};

struct VideoAdClosedEvent {};

/// A video was watched to its end.
struct VideoAdRewardEvent {
  Enums::VideoAdSources AdSource{};
  /// The building that it was watched for, if any.
  Locations::UserBuilding* BuildingSource = nullptr;
};

}  // namespace Crownspire::Events
