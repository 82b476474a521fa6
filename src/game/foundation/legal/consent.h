#pragma once

#include "game/foundation/enum_names.h"

namespace Crownspire::Legal {

enum class ConsentType { Unknown = 0, Personalized = 1, NonPersonalized = 2 };
Enums::MemberList MembersOf(ConsentType);

/// Whether the device is in the European Economic Area.
enum class UserLocation { Unknown = 0, InEEA = 1, NotInEEA = 2 };
Enums::MemberList MembersOf(UserLocation);

inline ConsentType ToConsentType(bool hasConsent) {
  return hasConsent ? ConsentType::Personalized : ConsentType::NonPersonalized;
}

}  // namespace Crownspire::Legal
