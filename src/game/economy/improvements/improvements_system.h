#pragma once

#include <string_view>

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct ImprovementActivateEvent;
}

namespace Crownspire::Locations {

struct ImprovementData;
struct LocationInfo;

/// Keeps one modifier alive for each improvement that any city has taken. The flags themselves are in the save.
class ImprovementsSystem : public Utils::PersistentSingleton<ImprovementsSystem> {
 public:
  static constexpr int MaxPreparedCount = 5;

  void ActivateImprovement(const ImprovementData& improvement, const LocationInfo& city);
  /// Rebuilds all the modifiers from the last save.
  void LoadImprovements();
  /// Told when a city is entered. Every city's improvements act at all times, so nothing changes.
  void ChangeLocation(const LocationInfo* /*city*/) {}
  void DeleteAll();

  /// How many the city could take now, one after another, up to `MaxPreparedCount`.
  int GetPreparedImprovementsCount(std::string_view city) const;

 private:
  void OnEnable() override;
  void OnImprovementActivate(const Events::ImprovementActivateEvent& event);

  Ref<GameObject> holder_;
};

}  // namespace Crownspire::Locations
