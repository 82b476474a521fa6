#pragma once

#include <exception>
#include <string>

namespace Crownspire::Saves {
struct LocationSaveData;
struct OnlineSaveData;
}  // namespace Crownspire::Saves

/// The steps of saving and loading. Nothing raises these today.
namespace Crownspire::Events {

struct SaveStartEvent {};

struct SaveCompleteEvent {
  std::string SaveData;
};

struct SaveErrorEvent {
  std::exception_ptr Error;
};

struct LoadStartEvent {};

struct LoadCompleteEvent {
  const Saves::LocationSaveData* SaveData = nullptr;
};

struct LoadErrorEvent {
  std::exception_ptr Error;
};

struct HaveOnlineSavesEvent {
  const Saves::OnlineSaveData* Save = nullptr;
};

}  // namespace Crownspire::Events
