#pragma once

#include <string>
#include <string_view>

/// What shows of a text on screen, one definition for the game and its server, so that a name which the game tidies
/// as it is typed is the name that the server keeps.
namespace Crownspire::Strings {

/// A character that takes no room and shows nothing of its own: a zero-width space or joiner, a direction control, a
/// variation selector, a Hangul filler, a soft hyphen and the like (Unicode's default-ignorable characters).
bool IsInvisible(char32_t character);

/// A character that shows nothing: an invisible one, a space, a control or a character that is not assigned, and the
/// few signs that take up room and show nothing although they are none of these, such as the Braille blank.
bool IsUnseen(char32_t character);

/// True when no character of the text shows; so too for an empty text.
bool ShowsNothing(std::string_view text);

/// The text without its invisible characters, as names are kept.
std::string WithoutInvisible(std::string_view text);

}  // namespace Crownspire::Strings
