/*
 * Builds a notice with a lock and a crown count, whose number is written once and doesn't follow
 * later changes of the setting.
 */
#include "game/city_screen/tabs/locked_notice.h"

#include "engine/kit/kit.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

Node LockedNotice(std::string_view term, int crowns) {
  const Node needed = Make<CurrencyGroup>("CrownsNeeded", Enums::Currency::Crowns, TextStyle{84, Colors::Ink});
  needed.Get<CurrencyGroup>().Count->SetText(std::to_string(crowns));
  return Kit::Notice("icons/lock", term, {needed}).Name("Locked");
}

}  // namespace Crownspire::UI
