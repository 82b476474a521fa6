#pragma once

#include "engine/ui/text.h"

namespace Crownspire {

namespace Colors {
inline constexpr Color Ink = Color::Hex(0x26305a);
inline constexpr Color Panel = Color::Hex(0xeef2fc);
inline constexpr Color White{};
inline constexpr Color Quiet = Color::Hex(0x7b86ab);
/// Buys or confirms.
inline constexpr Color Green = Color::Hex(0x43c554);
/// Navigates.
inline constexpr Color Blue = Color::Hex(0x3d9df5);
/// Plays.
inline constexpr Color Orange = Color::Hex(0xff8f4d);
/// Switches.
inline constexpr Color Violet = Color::Hex(0x8f78f2);
/// Disabled.
inline constexpr Color Grey = Color::Hex(0xa7b0c8);
/// Badges and warnings.
inline constexpr Color Red = Color::Hex(0xff4d5e);
inline constexpr Color Gold = Color::Hex(0xffcb32);
inline constexpr Color Pink = Color::Hex(0xff5fb8);
/// Behind a picture on a card.
inline constexpr Color Sky = Color::Hex(0xd9ecff);
/// Card lips, tracks and idle tabs.
inline constexpr Color Shade = Color::Hex(0xd3daee);
/// Behind text that lies over the world.
inline constexpr Color Glass = Ink.WithAlpha(0.6f);
/// Between a popup and what it covers.
inline constexpr Color Dim = Color::Hex(0x141a38, 0.62f);
}  // namespace Colors

namespace Styles {
// On panels and cards.
inline constexpr TextStyle Title{58, Colors::Ink};
inline constexpr TextStyle Heading{46, Colors::Ink};
inline constexpr TextStyle Body{38, Colors::Ink};
inline constexpr TextStyle Quiet{33, Colors::Quiet};
// On buttons, pills and dark bars.
inline constexpr TextStyle Button{42, Colors::White, Colors::Ink.WithAlpha(0.3f), 3};
inline constexpr TextStyle ButtonSmall{34, Colors::White, Colors::Ink.WithAlpha(0.3f), 3};
inline constexpr TextStyle Light{44, Colors::White};
inline constexpr TextStyle LightSmall{32, Colors::White};
// Over the world.
inline constexpr TextStyle Huge{170, Colors::White, Colors::Ink, 14};
inline constexpr TextStyle Display{68, Colors::White, Colors::Ink, 8};
inline constexpr TextStyle Outlined{44, Colors::White, Colors::Ink, 6};
inline constexpr TextStyle OutlinedSmall{32, Colors::White, Colors::Ink, 5};
}  // namespace Styles

namespace Sizes {
inline constexpr float Margin = 32;
inline constexpr float Gap = 24;
inline constexpr float SmallGap = 12;
/// The least that a finger needs.
inline constexpr float Touch = 104;
inline constexpr float ButtonHeight = 124;
inline constexpr float ButtonRadius = 32;
inline constexpr float CardRadius = 36;
inline constexpr float PanelRadius = 52;
/// A radius that makes any box a pill or a disc.
inline constexpr float Round = 1000;
inline constexpr float PopupWidth = 900;
}  // namespace Sizes

}  // namespace Crownspire
