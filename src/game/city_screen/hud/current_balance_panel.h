#pragma once

#include "engine/ui/node.h"
#include "game/foundation/enums.h"

namespace Crownspire::Events {
struct StarsChanged;
}
namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::UI {

class CurrencyGroup;

/// A pill that follows one of the player's balances.
class CurrentBalancePanel : public Component {
 public:
  explicit CurrentBalancePanel(Enums::Currency currency) : ShowCurrency(currency) {}
  void Layout(Node root);

  const Enums::Currency ShowCurrency;
  /// The crowns of all cities together, with two decimals unless they are floored.
  bool ShowSummaryCurrency = false;
  bool FloorToInt = false;
  /// The current city when it is none.
  const Locations::LocationInfo* City = nullptr;
  bool AlwaysUpdate = false;

  GameObject& Icon() const;
  /// Holds the number that is shown, until `Unpause`.
  void Pause() { paused_ = true; }
  void Unpause();

 private:
  void OnEnable() override;
  void Start() override { Refresh(); }
  void Update() override;
  void OnBalanceChanged();
  void OnStarsChanged(const Events::StarsChanged& event);
  void Refresh();

  Ref<CurrencyGroup> group_;
  bool needUpdate_ = false;
  bool paused_ = false;
};

}  // namespace Crownspire::UI
