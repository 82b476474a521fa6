#pragma once

#include "engine/ui/node.h"

namespace Crownspire::UI {

inline constexpr float BottomBarHeight = 190;

/// Turns `root` into a tab's panel: a sheet of the tabs' common height that stands behind the bottom bar, whose column
/// holds a header and the content. The bar has the button that closes it.
Node TabFrame(Node root, std::string_view titleTerm, Nodes headerTrailing, Nodes content);

}  // namespace Crownspire::UI
