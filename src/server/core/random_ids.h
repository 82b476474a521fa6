#pragma once

#include <string>

namespace Crownspire::Server {

/// 32 random hexadecimal digits.
std::string RandomId();
/// Random capitals and digits, leaving out those that are easily mistaken for each other.
std::string RandomCode(int length);

}  // namespace Crownspire::Server
