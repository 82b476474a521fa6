/*
 * Holds the parts of PersistentSingleton that don't depend on the manager's type: naming its
 * object, reporting duplicates and counting the bans on creation that Instance checks.
 */
#include "game/foundation/persistent_singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/log.h"
#include "base/text.h"

namespace Crownspire::Utils::Singletons {
namespace {

// A count and not a flag, so that bans can nest: with two alive, the end of one leaves 1 and
// creation stays blocked.
int creationBans = 0;

/// Such as "Utils.EventManager".
std::string FullName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence std::free. If demangling fails the pointer
  // is null and the raw name is used.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return Strings::Replace(Strings::Replace(name ? name.get() : type.name(), "Crownspire::", ""), "::", ".");
}

}  // namespace

GameObject& CreateObject(const std::type_info& type) {
  return GameObject::Create("(singleton) " + FullName(type));
}

void ReportDuplicate() {
  Log::Error(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopening the scene might fix it.");
}

NoCreation::NoCreation() {
  ++creationBans;
}

NoCreation::~NoCreation() {
  --creationBans;
}

bool NoCreation::InForce() {
  return creationBans > 0;
}

}  // namespace Crownspire::Utils::Singletons
