/*
 * Keeps one process-wide count, atomic because guards may begin and end on different threads.
 */
#include "services/http/requests_under_way.h"

#include <atomic>

namespace Crownspire::Services {
namespace {

std::atomic<int> count = 0;

}  // namespace

int RequestsUnderWay() {
  return count;
}

RequestUnderWay::RequestUnderWay() {
  ++count;
}

RequestUnderWay::~RequestUnderWay() {
  --count;
}

}  // namespace Crownspire::Services
