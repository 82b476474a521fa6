#pragma once

#include "engine/ui/image.h"
#include "engine/ui/node.h"
#include "engine/ui/text.h"
#include "game/foundation/enums.h"

namespace Crownspire::Store {
struct Price;
}

namespace Crownspire::UI {

/// An amount beside the icon of its currency: every balance, price and reward is shown through one of these.
///
///     Make<CurrencyGroup>("Price", Currency::Gems, Styles::Button).Bind(price_)
class CurrencyGroup : public Component {
 public:
  CurrencyGroup(Enums::Currency currency, const TextStyle& style) : currency_(currency), style_(style) {}
  void Layout(Node root);

  static Sprite IconOf(Enums::Currency currency);

  Ref<Text> Count;
  Ref<Image> Icon;

  void SetValue(std::string_view count, Enums::Currency currency, bool updateIcon = true);
  /// Coins are shortened; any other price reads as it is stored.
  void SetValue(const Store::Price& price);

 private:
  Enums::Currency currency_;
  TextStyle style_;
};

}  // namespace Crownspire::UI
