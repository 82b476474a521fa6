#pragma once

#include <sys/resource.h>

namespace Crownspire::Server {

/// Every player online takes a descriptor, and the usual allowance is a thousand.
inline void AllowManyConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace Crownspire::Server
