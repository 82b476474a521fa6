#pragma once

#include <string>
#include <string_view>

namespace Crownspire::UI {

/// Queues a popup ahead of the others that tells the player something went wrong: a warning, a title, a few words and
/// "Ok". `name` names its panel, which is made the first time and shown again after that.
void ShowNotice(const std::string& name, std::string_view titleTerm, std::string_view textTerm);

}  // namespace Crownspire::UI
