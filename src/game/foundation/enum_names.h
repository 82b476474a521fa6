#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/json.h"

/// Members' names, for any enumeration that has a `MembersOf` function beside it.
namespace Crownspire::Enums {

struct Member {
  template <class Enum>
  constexpr Member(Enum value, std::string_view name) : Value(static_cast<int>(value)), Name(name) {}

  int Value;
  std::string_view Name;
};

using MemberList = std::span<const Member>;

std::string NameIn(MemberList members, int value);
int ValueIn(MemberList members, const Json& name);

/// The member's name, or the number when no member has it.
template <class Enum>
std::string Name(Enum value) {
  return NameIn(MembersOf(value), static_cast<int>(value));
}

/// Reads a member from its name in a data file. Any other value is an error that names the field.
template <class Enum>
Enum FromJson(const Json& name) {
  return static_cast<Enum>(ValueIn(MembersOf(Enum{}), name));
}

template <class Enum>
Enum FromJson(const Json& name, Enum fallback) {
  return name.IsNull() ? fallback : FromJson<Enum>(name);
}

}  // namespace Crownspire::Enums
