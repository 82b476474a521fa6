#include "services/device/computer.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"

namespace Crownspire::Services {

std::string Computer::Id() {
  if (!id_.empty()) return id_;
  if (const std::optional<std::string> stored = Files::Read(idPath_)) {
    id_ = Files::Unseal(*stored).value_or("");
    if (!id_.empty()) return id_;
    Log::Warning("The device id is damaged, and was set aside as {}", Files::SetAside(idPath_));
  }
  const std::string id = Digest::ToHex(Digest::RandomBytes(16));
  Files::Write(idPath_, Files::Seal(id));
  return id_ = id;
}

void Computer::OpenLink(const std::string& address) {
  Log::Info("Opening {}", address);
  if (opener_) opener_(address);
}

}  // namespace Crownspire::Services
