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

/// Enough for any script's stacks of vowels and tones; a wall of marks is something else.
constexpr int MostMarksOnALetter = 3;

/// A mark that sits on the letter before it, such as an accent or a vowel sign of Indic scripts.
bool IsMark(char32_t character);

/// The most marks that the text piles on one letter, counted as they show: invisible characters between marks neither
/// end a run of them nor count in it.
int LongestRunOfMarks(std::string_view text);

/// The text with at most `MostMarksOnALetter` marks on each letter, and without the characters that `drop` names. The
/// marks are counted as they show, so invisible characters between them don't break a pile into piles that each pass.
std::string WithFewMarks(std::string_view text, bool (*drop)(char32_t));

/// A name as every screen shows it: without invisible characters, and with at most a few marks on each letter.
std::string NameAsShown(std::string_view text);

}  // namespace Crownspire::Strings
