/*
 * Holds the parts of the save records that aren't tied to one field list: date texts, the search
 * for a city, the cloud text and the packing of improvement flags. `Compress` goes from JSON
 * through LZMA to base64, and `Decompress` undoes these steps in reverse, with a failure at any
 * step thrown to the caller. `EncodeImprovements` and `DecodeImprovements` are likewise a pair.
 */
#include "game/economy/saves/save_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/digest.h"
#include "base/json.h"
#include "game/economy/saves/lzma_stream.h"

namespace Crownspire::Saves {

NewerSaveError::NewerSaveError(int version)
    : std::runtime_error("The save comes from a newer version of the game (format " + std::to_string(version) + ")"),
      Version(version) {}

std::string DateText(DateTime date) {
  std::string text = date.ToString();
  // A date that was never set belongs to no time zone.
  if (date == DateTime()) text.pop_back();
  return text;
}

std::optional<DateTime> ReadDate(std::string_view text) {
  return DateTime::Parse(text);
}

const LocationSaveData* OnlineSaveData::FindLocation(std::string_view name) const {
  const auto found = std::ranges::find(Locations, name, &LocationSaveData::Name);
  // The pointer leads into `Locations`, so adding or removing cities may invalidate it.
  return found != Locations.end() ? &*found : nullptr;
}

LocationSaveData* OnlineSaveData::FindLocation(std::string_view name) {
  // `std::as_const` picks the const overload; without it this would call itself forever. Casting
  // the const away is allowed because this record isn't const.
  return const_cast<LocationSaveData*>(std::as_const(*this).FindLocation(name));
}

std::string OnlineSaveData::Compress() const {
  return Digest::ToBase64(LzmaStream::Pack(ToJson().Dump()));
}

OnlineSaveData OnlineSaveData::Decompress(std::string_view text) {
  const std::optional<std::string> stream = Digest::FromBase64(text);
  if (!stream) throw std::runtime_error("The cloud save is not base64 text");
  return FromJson(Json::Parse(LzmaStream::Unpack(*stream), "Cloud save"));
}

std::vector<int> EncodeImprovements(const std::vector<bool>& flags) {
  const int count = static_cast<int>(flags.size());
  // Starting inside a run at -1 fixes the first number. Flags 1, 1, 0, 1 give -1, 1, 3, 3. If the
  // first flag is off, the first pair is -1, -1, which decodes to nothing.
  std::vector<int> ranges = {-1};
  bool insideRun = true;
  for (int index = 0; index < count; ++index) {
    if (flags[index] == insideRun) continue;
    ranges.push_back(insideRun ? index - 1 : index);
    insideRun = !insideRun;
  }
  // A run that reaches the end is closed here, so the numbers always come in pairs.
  if (insideRun) ranges.push_back(count - 1);
  return ranges;
}

std::vector<bool> DecodeImprovements(const std::vector<int>& ranges, int count) {
  std::vector<bool> flags(count);
  for (std::size_t pair = 0; pair + 1 < ranges.size(); pair += 2) {
    // Clamping both ends drops the leading -1 and indices past the city's count: the pair -1, 9
    // with a count of 4 sets flags 0 to 3.
    const int last = std::min(ranges[pair + 1], count - 1);
    for (int index = std::max(ranges[pair], 0); index <= last; ++index) flags[index] = true;
  }
  return flags;
}

}  // namespace Crownspire::Saves
