#pragma once

#include <string>
#include <string_view>

namespace Crownspire::Utils::DeviceInfo {

/// The id by which the ad network knows this device as a test device.
std::string GetAndroidAdMobID();
inline std::string GetAdMobId() {
  return GetAndroidAdMobID();
}
/// In upper-case hexadecimal.
std::string Md5Sum(std::string_view strToEncrypt);

}  // namespace Crownspire::Utils::DeviceInfo
