#pragma once

#include <string>

namespace Crownspire::Clipboard {

/// Does nothing without a window.
void SetText(const std::string& text);

}  // namespace Crownspire::Clipboard
