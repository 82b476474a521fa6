#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "game/foundation/enums.h"

namespace Crownspire::Events {
struct ClickBonusUsedEvent;
}

namespace Crownspire::UI {

class CurrencyGroup;

/// Shows what a tapped bonus has given.
class ClickBonusesUi : public Component {
 public:
  static constexpr float TimeBeforeHide = 1.5f;

  explicit ClickBonusesUi(Ref<GameObject> playTowerButton) : playTowerButton_(std::move(playTowerButton)) {}
  void Layout(Node root);

  /// The position is on the canvas.
  void ShowCurrencyPanel(Vec2 position, Enums::Currency currency, std::string_view value);

 private:
  /// Tells why a building has suddenly been finished, and destroys itself when it is closed.
  static Node UpgradeExplanation();

  void OnEnable() override;
  void OnBonusUsed(const Events::ClickBonusUsedEvent& event);
  static void ExplainUpgradeOnce();

  Ref<GameObject> playTowerButton_;
  Ref<GameObject> showBounds_;
  Ref<CurrencyGroup> currencyPanel_;
  Ref<CanvasGroup> currencyGroup_;
  Tween fadeOut_;
};

}  // namespace Crownspire::UI
