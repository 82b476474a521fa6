/*
 * Reads the prices of the paid actions from JSON. Amounts stay text until Amount parses them, so a
 * malformed one throws there and not while loading.
 */
#include "game/progression/store/actions_cost.h"

#include <stdexcept>

#include "base/json.h"
#include "base/numbers.h"

namespace Crownspire::Store {

double Price::Amount() const {
  const std::optional<double> amount = ParseDouble(Count);
  if (!amount) throw std::invalid_argument("Can't parse double: " + Count);
  return *amount;
}

Price Price::FromJson(const Json& json) {
  return {json["Count"].AsString(), Enums::FromJson<Enums::Currency>(json["Currency"])};
}

ActionsCost ActionsCost::FromJson(const Json& json) {
  ActionsCost cost;
  cost.Undo = json["Undo"].As<Price>();
  cost.Continue = json["Continue"].As<Price>();
  cost.X2Booster = json["X2Booster"].As<Price>();
  cost.MoneyRainBooster = json["MoneyRainBooster"].As<Price>();
  cost.HoursCount = json["HoursCount"].AsInt();
  // Without this key the default formula "x" stays, by which the third purchase costs 3 gems.
  cost.WondersGemPrice = json["WondersGemPrice"].Or(cost.WondersGemPrice);
  return cost;
}

}  // namespace Crownspire::Store
