/*
 * Hands out the version and the kind of build, both fixed by compile-time macros.
 */
#include "base/build_info.h"

namespace Crownspire::BuildInfo {

std::string_view Version() {
  return CROWNSPIRE_VERSION;
}

bool IsDevelopment() {
  return CROWNSPIRE_DEVELOPMENT != 0;
}

}  // namespace Crownspire::BuildInfo
