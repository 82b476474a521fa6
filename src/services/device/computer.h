#pragma once

#include <functional>

#include "services/device/device.h"

namespace Crownspire::Services {

/// A computer as the game's device. Each data folder counts as a device of its own, with a random id, so the
/// machine's real identity is never read.
class Computer final : public Device {
 public:
  using LinkOpener = std::function<void(const std::string& address)>;

  /// Without an opener, links are only logged.
  Computer(std::string idPath, LinkOpener opener) : idPath_(std::move(idPath)), opener_(std::move(opener)) {}

  std::string Id() override;
  std::string OsName() const override;
  std::string Model() const override;
  void OpenLink(const std::string& address) override;

 private:
  std::string idPath_;
  LinkOpener opener_;
  std::string id_;
};

}  // namespace Crownspire::Services
