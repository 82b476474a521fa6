#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Crownspire::UI {

/// What the player can do about a notice, on a button named "Action" in place of "Ok".
struct NoticeAction {
  std::string_view Term;
  std::function<void()> Run;
};

/// Queues a popup ahead of the others that tells the player something went wrong: a warning, a title, a few words and
/// "Ok" or the action. `name` names its panel, which is made the first time and shown again after that; one that is
/// showing or waiting already is not queued twice.
void ShowNotice(const std::string& name, std::string_view titleTerm, std::string_view textTerm,
                std::optional<NoticeAction> action = std::nullopt);

}  // namespace Crownspire::UI
