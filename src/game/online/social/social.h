#pragma once

#include <memory>
#include <string>

#include "services/social/social_sdk.h"

/// The game's way to the social library. It is started once, and outlives a restart with another save.
namespace Crownspire::Cloud::Social {

/// The local sign-in at the game's server, unless another has been put in its place.
Services::SocialSdk& Sdk();
/// For a port that has a library of its own.
void UseSdk(std::unique_ptr<Services::SocialSdk> sdk);

/// The site whose share dialog carries invitations, from the settings. Without one they go by mail.
std::string& ShareSite();

}  // namespace Crownspire::Cloud::Social
