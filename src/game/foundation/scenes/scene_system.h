#pragma once

#include <memory>
#include <string>

#include "game/foundation/enums.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire {
struct SceneLoad;
}
namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::Utils {

/// Changes scenes behind the spinner, saving on the way, and readies each scene once it is active.
class SceneSystem final : public PersistentSingleton<SceneSystem> {
 public:
  static constexpr char MainUiSceneName[] = "MainMenu";
  static constexpr char LocationSceneName[] = "Location";
  static constexpr char TowerSceneName[] = "Tower";
  /// Where a load that is held back comes to rest.
  static constexpr float ReadyProgress = 0.9f;

  /// Refused, and not queued, while another change is under way.
  void ChangeScene(const std::string& nextScene);
  /// Goes to the city, and soon after enters the mode or, failing that, opens the tab.
  void LoadLocation(const Locations::LocationInfo* location, Enums::MenuTabs showAfterLoading = Enums::MenuTabs::None,
                    Enums::LocationUiStates popupAfterLoading = Enums::LocationUiStates::Playing);
  void LoadLastLocation(Enums::MenuTabs showAfterLoading = Enums::MenuTabs::None,
                        Enums::LocationUiStates popupAfterLoading = Enums::LocationUiStates::Playing);

 private:
  void OnEnable() override;
  void OnActiveSceneChanged(const std::string& next);
  void PrepareCity();

  Routine Load(std::shared_ptr<SceneLoad> load);
  Routine OpenAfterLoading(Enums::MenuTabs tab, Enums::LocationUiStates mode);

  std::shared_ptr<SceneLoad> async_;
  RoutineHandle loading_;
  std::string currentScene_;
  Enums::MenuTabs showTabAfterLoading_ = Enums::MenuTabs::None;
  Enums::LocationUiStates showPopupAfterLoading_ = Enums::LocationUiStates::Playing;
};

}  // namespace Crownspire::Utils
