#pragma once

#include <string>
#include <string_view>

/// The rules that keep one player's text from passing for another's, or from spilling over other texts on screen.
namespace Crownspire::Server {

/// The form in which sign-in names are compared: compatibility forms and case are folded, so that "ＡＤＭＩＮ" and
/// "admin" are one name.
std::string NameKey(std::string_view name);

/// Why a sign-in name would pass for another one, or empty when it is fine. A name may not hold invisible, control or
/// direction signs, nor mix the letters of two scripts other than those written together (Latin with Chinese,
/// Japanese or Korean), nor pile up marks on one letter.
std::string NameFault(std::string_view name);

/// A text as other players' screens show it: without direction controls, and with at most a few marks on each letter.
std::string Tidy(std::string_view text);

}  // namespace Crownspire::Server
