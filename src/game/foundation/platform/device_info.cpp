/*
 * Derives the device's ad test id by hashing the platform's device id with MD5 and writing the
 * digest in upper-case hexadecimal.
 */
#include "game/foundation/platform/device_info.h"

#include "base/digest.h"
#include "base/text.h"
#include "game/foundation/platform/mobile.h"

namespace Crownspire::Utils::DeviceInfo {

std::string GetAndroidAdMobID() {
  return Md5Sum(Mobile::Get().ThisDevice->Id());
}

std::string Md5Sum(std::string_view strToEncrypt) {
  return Strings::ToUpper(Digest::ToHex(Services::Md5(strToEncrypt)));
}

}  // namespace Crownspire::Utils::DeviceInfo
