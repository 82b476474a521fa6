#include "protocol/codec.h"

namespace Crownspire::Protocol {
namespace {

// Parsing takes time quadratic in the number of members, so a megabyte of tiny ones would stall everybody.
constexpr int MaxValues = 2000;

int CountSeparators(std::string_view text) {
  int separators = 0;
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == '"') {
      inString = !inString;
    } else if (text[at] == ',' && !inString) {
      ++separators;
    }
  }
  return separators;
}

}  // namespace

Json ParseUntrusted(std::string_view text) {
  // The parser would take a NUL for the end of the text.
  if (text.find('\0') != std::string_view::npos) throw JsonError("JSON must not hold a NUL");
  if (CountSeparators(text) > MaxValues) throw JsonError("JSON holds too many values");
  return Json::Parse(text);
}

}  // namespace Crownspire::Protocol
