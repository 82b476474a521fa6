#pragma once

#include <optional>

#include "engine/ui/node.h"
#include "game/foundation/enums.h"
#include "game/ui/buttons/double_tap_guard.h"

namespace Crownspire {
class Button;
class Text;
}  // namespace Crownspire
namespace Crownspire::Locations {
class UserBuilding;
}
namespace Crownspire::UI {
class CurrencyGroup;
}

namespace Crownspire::UI::LocationTabs {

/// A card's action button: it builds, upgrades or finishes an upgrade, whichever the building is ready for.
class BuildingPanelButton : public Component {
 public:
  void Layout(Node root);

  void SetBuilding(Locations::UserBuilding* building);
  void SetMultiplier(Enums::LevelingMultiplier multiplier) { multiplier_ = multiplier; }
  /// The level that the action leads to.
  int TargetLevel() const { return targetLevel_; }

  /// Derives the whole look from the building. The card calls it in every frame.
  void UpdateView();
  void OnClick();

 protected:
  enum class ButtonStates { BuildNew, Upgrade, CompleteUpgrade };

  /// What a press would buy now.
  struct Offer {
    const char* CaptionTerm;
    Color Face;
    bool Enabled = true;
    int Levels = 1;
    std::optional<double> Price;
    Enums::Currency Currency = Enums::Currency::Coins;
  };

  virtual Offer MakeOffer(ButtonStates state, const Locations::UserBuilding& building) const;

 private:
  void OnEnable() override;
  void OnMoveStart() { interactable_ = false; }
  Offer MakeUpgradeOffer(const Locations::UserBuilding& building) const;
  void Show(const Offer& offer);

  Ref<Locations::UserBuilding> building_;
  ButtonStates state_ = ButtonStates::BuildNew;
  Enums::LevelingMultiplier multiplier_ = Enums::LevelingMultiplier::X1;
  int targetLevel_ = 1;
  bool interactable_ = true;
  DoubleTapGuard doubleTap_;

  Ref<Button> button_;
  Ref<Text> caption_;
  Ref<CurrencyGroup> currencyGroup_;
  Ref<GameObject> multiplierGo_;
  Ref<Text> multiplierText_;
};

/// The button of a wonder's card, which is shown only when it can be pressed, and asks no coins.
class WonderBuildingButton : public BuildingPanelButton {
  Offer MakeOffer(ButtonStates state, const Locations::UserBuilding& building) const override;
};

}  // namespace Crownspire::UI::LocationTabs
