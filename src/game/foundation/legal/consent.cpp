/*
 * Pairs each value of the two consent enums with its name; a new value needs a row here too. The
 * tables are static, so they outlive the call.
 */
#include "game/foundation/legal/consent.h"

namespace Crownspire::Legal {

Enums::MemberList MembersOf(ConsentType) {
  using enum ConsentType;
  static constexpr Enums::Member Members[] = {
      {Unknown, "Unknown"}, {Personalized, "Personalized"}, {NonPersonalized, "NonPersonalized"}};
  return Members;
}

Enums::MemberList MembersOf(UserLocation) {
  using enum UserLocation;
  static constexpr Enums::Member Members[] = {{Unknown, "Unknown"}, {InEEA, "InEEA"}, {NotInEEA, "NotInEEA"}};
  return Members;
}

}  // namespace Crownspire::Legal
