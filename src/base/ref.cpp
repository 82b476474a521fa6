/*
 * Throws the error for using a `Ref` without a living target.
 */
#include "base/ref.h"

#include <stdexcept>

namespace Crownspire {

void ThrowDeadReference() {
  throw std::logic_error("The object is missing or has been destroyed");
}

}  // namespace Crownspire
