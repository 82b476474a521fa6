#pragma once

#include <string>
#include <string_view>

namespace Crownspire::Services {

/// What the game asks of the device that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// A text that stays the same from launch to launch, and that no other device has.
  virtual std::string Id() = 0;
  virtual std::string OsName() const = 0;
  virtual std::string Model() const = 0;
  virtual void OpenLink(const std::string& address) = 0;
};

/// The MD5 digest, in which ad networks name test devices. It protects nothing.
std::string Md5(std::string_view bytes);

}  // namespace Crownspire::Services
