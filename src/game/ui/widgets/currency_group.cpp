/*
 * Draws an amount beside a currency icon and lets SetValue replace both; a price goes through the
 * same path once its coins are formatted.
 */
#include "game/ui/widgets/currency_group.h"

#include <array>

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/progression/store/actions_cost.h"

namespace Crownspire::UI {

void CurrencyGroup::Layout(Node root) {
  // Sizes follow the text: at size 40 the icon is 50 and the gap beside it is 10.
  root.Row({Kit::Icon("", style_.Size * 1.25f).Bind(Icon), Kit::Value(style_).Name("Count").Bind(Count)});
  root.Gap(style_.Size / 4).Justify(Align::Center);
  Icon->SetSprite(IconOf(currency_));
}

Sprite CurrencyGroup::IconOf(Enums::Currency currency) {
  // In the order of the enumeration.
  constexpr std::array Icons{"coins-small", "crown-small", "diamond-small", "star"};
  // The checked access throws for a currency past the last name, so a new one needs an entry
  // above.
  return Utils::ResourceLoader::GetSprite("ui", Icons.at(static_cast<int>(currency)));
}

void CurrencyGroup::SetValue(std::string_view count, Enums::Currency currency, bool updateIcon) {
  Count->SetText(count);
  if (updateIcon) Icon->SetSprite(IconOf(currency));
}

void CurrencyGroup::SetValue(const Store::Price& price) {
  // Coins that don't parse as a number fall back to the stored text.
  const auto coins = price.Currency == Enums::Currency::Coins ? ParseDouble(price.Count) : std::nullopt;
  SetValue(coins ? Utils::NumberFormat::ToFormattedString(*coins, '.', 0) : price.Count, price.Currency);
}

}  // namespace Crownspire::UI
