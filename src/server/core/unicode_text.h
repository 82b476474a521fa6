#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The rules that keep one player's text from passing for another's, or from spilling over other texts on screen.
namespace Crownspire::Server {

/// The form in which sign-in names are compared: compatibility forms and case are folded, so that "ＡＤＭＩＮ" and
/// "admin" are one name.
std::string NameKey(std::string_view name);

/// The form in which sign-in names are compared by eye: letters that pass for one another, such as a capital "I" and a
/// small "l" or a Cyrillic and a Latin "а", are made one, and then case is folded. Two names with one skeleton look
/// alike, even when their keys differ.
std::string NameSkeleton(std::string_view name);

/// Why a sign-in name is refused: the reply's reason, one of the `Protocol::Name...Reason`, and words for the log and
/// for a client that knows no reason.
struct NameFlaw {
  std::string Reason;
  std::string Message;
};

/// Why a sign-in name would pass for another one, or nothing when it is fine. A name may not hold invisible, control or
/// direction signs, nor show nothing, nor mix the letters of two scripts other than those written together (Latin
/// with Chinese, Japanese or Korean), nor hold letters kept for technical or historic writing, nor pile up marks on
/// one letter.
std::optional<NameFlaw> NameFault(std::string_view name);

/// A text as other players' screens show it: without direction controls, and with at most a few marks on each letter.
/// Invisible characters between marks don't break a pile of them into piles that each pass.
std::string Tidy(std::string_view text);

/// A name as other players' screens show it: as `Tidy`, and without any invisible character, such as a zero-width
/// space or a Hangul filler.
std::string TidyName(std::string_view text);

}  // namespace Crownspire::Server
