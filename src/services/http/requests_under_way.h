#pragma once

namespace Crownspire::Services {

/// How many requests of this process are waiting for the network. A request stops counting once its result is ready
/// for the next Poll(), so a simulated clock can simply sleep until this is zero before it runs a frame.
int RequestsUnderWay();

/// Counts as one request under way for as long as it lives.
class RequestUnderWay {
 public:
  RequestUnderWay();
  ~RequestUnderWay();
  RequestUnderWay(const RequestUnderWay&) = delete;
  RequestUnderWay& operator=(const RequestUnderWay&) = delete;
};

}  // namespace Crownspire::Services
