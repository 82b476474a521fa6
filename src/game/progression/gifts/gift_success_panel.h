#pragma once

#include "engine/ui/node.h"
#include "game/progression/gifts/daily_gift.h"

namespace Crownspire {
class Text;
}
namespace Crownspire::Locations {
struct LocationInfo;
}

namespace Crownspire::UI {

class CurrencyGroup;
class MiracleSimplePanel;

/// Lets the player choose the city that a money rain falls on. Only the first choice pays.
class MoneyRainPanel : public Component {
 public:
  void Layout(Node root);

  void Init(const std::vector<const Locations::LocationInfo*>& cities);

 private:
  Node CityButton(const Locations::LocationInfo& city);
  void Choose(const std::string& city);

  Ref<GameObject> cities_;
  /// Lives while the gift is unpaid, and holds the back key meanwhile.
  Ref<GameObject> unpaid_;
};

/// The popup that shows what the gift box held. Filling it is what pays the gift.
class GiftSuccessPanel : public Component {
 public:
  void Layout(Node root);

  void SetGift(const Store::DailyGift& gift);

 private:
  void ActivateMoneyRain(const Store::DailyGift& gift);
  void ActivateWonder(const Store::DailyGift& gift);

  Ref<GameObject> gemsBonus_, boosterX2Bonus_, moneyRainBonus_, backButton_;
  Ref<CurrencyGroup> gemsCount_, moneyRainCoins_;
  Ref<Text> hoursText_;
  Ref<MiracleSimplePanel> miracleBonus_;
  Ref<MoneyRainPanel> moneyRainChooser_;
};

}  // namespace Crownspire::UI
