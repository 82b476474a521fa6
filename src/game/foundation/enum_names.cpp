/*
 * Looks members up in a table, by number or by name, for the templates in the header.
 */
#include "game/foundation/enum_names.h"

#include <algorithm>

#include "base/text.h"

namespace Crownspire::Enums {

std::string NameIn(MemberList members, int value) {
  const auto found = std::ranges::find(members, value, &Member::Value);
  return found != members.end() ? std::string(found->Name) : std::to_string(value);
}

int ValueIn(MemberList members, const Json& name) {
  const auto found = std::ranges::find(members, name.AsString(), &Member::Name);
  if (found != members.end()) return found->Value;

  // The full list is built only for the error message.
  std::vector<std::string> names;
  for (const Member& member : members) names.emplace_back(member.Name);
  // No value is returned after this call, so `Fail` must not come back.
  name.Fail("must be one of " + Strings::Join(names, ", "));
}

}  // namespace Crownspire::Enums
