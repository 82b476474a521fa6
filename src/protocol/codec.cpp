#include "protocol/codec.h"

#include <utility>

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

// A thread that once wrote a save keeps no more than this.
constexpr std::size_t MostRoomKept = 1 << 20;

thread_local JsonWriter threadWriter;
thread_local bool threadWriterLeased = false;

}  // namespace

LeasedWriter::LeasedWriter() : writer_(std::exchange(threadWriterLeased, true) ? &own_ : &threadWriter) {}

LeasedWriter::~LeasedWriter() {
  if (writer_ != &threadWriter) return;
  // Whatever is left unread, after a throw, is dropped with the room beyond what is kept.
  if (writer_->Room() > MostRoomKept) {
    threadWriter = JsonWriter();
  } else {
    writer_->Clear();
  }
  threadWriterLeased = false;
}

Json ParseUntrusted(std::string_view text) {
  // The parser would take a NUL for the end of the text.
  if (text.find('\0') != std::string_view::npos) throw JsonError("JSON must not hold a NUL");
  if (CountSeparators(text) > MaxValues) throw JsonError("JSON holds too many values");
  return Json::Parse(text);
}

}  // namespace Crownspire::Protocol
