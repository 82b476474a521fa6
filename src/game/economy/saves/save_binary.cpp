#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "game/economy/saves/save_fields.h"

// The binary form is a signature, the date, and then every field in order: numbers as they lie in memory, texts and
// lists behind a 32-bit count. A change to the fields needs a new signature and a reader for the old one. The signature
// is "CROWNSV" and the format's version, so this game knows a newer game's file, which it can't read, from a damaged
// one.
namespace Crownspire::Saves {
namespace {

static_assert(std::endian::native == std::endian::little, "Saves hold little-endian numbers");

constexpr std::string_view SignatureStem = "CROWNSV";
constexpr std::string_view Signature = "CROWNSV1";
static_assert(CurrentFormatVersion == 1, "A new format needs its own signature");

template <class T>
void Write(std::string& bytes, const T& value) {
  if constexpr (IsRecord<T>) {
    VisitFields(value, [&bytes](const char*, const auto& field) { Write(bytes, field); });
  } else if constexpr (std::is_arithmetic_v<T>) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  } else {
    Write(bytes, static_cast<std::uint32_t>(value.size()));
    for (const typename T::value_type& item : value) Write(bytes, item);
  }
}

void Require(bool sound) {
  if (!sound) throw std::runtime_error("The file is not a save record");
}

/// Takes one value off the front of the bytes.
template <class T>
T Read(std::string_view& bytes) {
  T value{};
  if constexpr (IsRecord<T>) {
    VisitFields(value, [&bytes]<class Field>(const char*, Field& field) { field = Read<Field>(bytes); });
  } else if constexpr (std::is_same_v<T, bool>) {
    value = Read<char>(bytes) != 0;
  } else if constexpr (std::is_arithmetic_v<T>) {
    Require(bytes.size() >= sizeof value);
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
    bytes.remove_prefix(sizeof value);
    Require(std::isfinite(value));
  } else {
    // Nothing is reserved, so a false count runs out of bytes and not out of memory.
    const auto count = Read<std::uint32_t>(bytes);
    for (std::uint32_t index = 0; index < count; ++index) value.push_back(Read<typename T::value_type>(bytes));
  }
  return value;
}

}  // namespace

std::string OnlineSaveData::ToBinary() const {
  std::string bytes(Signature);
  Write(bytes, UpdatedAt.Ticks);
  Write(bytes, *this);
  return bytes;
}

OnlineSaveData OnlineSaveData::FromBinary(std::string_view bytes) {
  // The signature's last byte is the version: '1' is this game's, '2' to '9' and the bytes above them are later ones.
  if (bytes.size() >= Signature.size() && bytes.starts_with(SignatureStem)) {
    // As a plain char, a byte of 0x80 and above would read as below '1', and the newer file would pass for damage.
    const auto version = static_cast<unsigned char>(bytes[SignatureStem.size()]);
    if (version > '1') throw NewerSaveError(version - '0');
  }
  Require(bytes.starts_with(Signature));
  bytes.remove_prefix(Signature.size());
  const TimeSpan sinceZeroDate{Read<std::int64_t>(bytes)};
  OnlineSaveData save = Read<OnlineSaveData>(bytes);
  Require(bytes.empty());
  save.UpdatedAt = DateTime() + sinceZeroDate;
  return save;
}

}  // namespace Crownspire::Saves
