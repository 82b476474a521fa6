/*
 * Describes the computer by its uname data and a random id. Id looks in memory first, then in the
 * sealed file, and makes a new id when neither has one.
 */
#include "services/device/computer.h"

#include <sys/utsname.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"

namespace Crownspire::Services {
namespace {

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Computer::Id() {
  if (!id_.empty()) return id_;
  if (const std::optional<std::string> stored = Files::Read(idPath_)) {
    id_ = Files::Unseal(*stored).value_or("");
    if (!id_.empty()) return id_;
    // The damaged file is moved out of the way, and a fresh id then takes its place.
    Log::Warning("The device id is damaged, and was set aside as {}", Files::SetAside(idPath_));
  }
  // 16 random bytes give 32 hex digits.
  const std::string id = Digest::ToHex(Digest::RandomBytes(16));
  Files::Write(idPath_, Files::Seal(id));
  return id_ = id;
}

std::string Computer::OsName() const {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string Computer::Model() const {
  return fmt::format("Computer ({})", SystemNames().machine);
}

void Computer::OpenLink(const std::string& address) {
  Log::Info("Opening {}", address);
  if (opener_) opener_(address);
}

}  // namespace Crownspire::Services
