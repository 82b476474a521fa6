#pragma once

#include <optional>
#include <string>

#include "engine/ui/node.h"
#include "game/foundation/enums.h"
#include "game/ui/buttons/double_tap_guard.h"

namespace Crownspire {
class Button;
class Text;
}  // namespace Crownspire
namespace Crownspire::Locations {
class BuildingUpgrading;
class UserBuilding;
}  // namespace Crownspire::Locations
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
    /// The price as shown; for coins, the text of the price that was worked out with it.
    std::string PriceText;
  };

  virtual Offer MakeOffer(ButtonStates state, const Locations::UserBuilding& building);

 private:
  /// A price in coins with its text, worked out again only when what it depends on changes.
  struct CoinPrice {
    /// All that the price depends on but the coins.
    struct Inputs {
      ButtonStates State;
      Enums::LevelingMultiplier Multiplier;
      int Level;
      int LevelNow;
      double Discount;
      bool operator==(const Inputs&) const = default;
    };

    std::optional<Inputs> PricedFor;
    int Levels = 1;
    double Price = 0;
    /// For the most affordable levels, the price of one more: the count holds while the coins stay between the price
    /// and this one, or below the price when not even one level was affordable.
    double NextPrice = 0;
    bool Affordable = false;
    std::string Text;

    bool HoldsFor(const Inputs& inputs, double coins) const;
  };

  void OnEnable() override;
  void OnMoveStart() { interactable_ = false; }
  Offer MakeUpgradeOffer(const Locations::UserBuilding& building);
  /// The price of the next level, or of as many as the multiplier asks for.
  const CoinPrice& PriceInCoins(ButtonStates state, const Locations::BuildingUpgrading& upgrade, int levelsLeft);
  void Show(const Offer& offer);

  Ref<Locations::UserBuilding> building_;
  ButtonStates state_ = ButtonStates::BuildNew;
  Enums::LevelingMultiplier multiplier_ = Enums::LevelingMultiplier::X1;
  int targetLevel_ = 1;
  CoinPrice coinPrice_;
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
  Offer MakeOffer(ButtonStates state, const Locations::UserBuilding& building) override;
};

}  // namespace Crownspire::UI::LocationTabs
