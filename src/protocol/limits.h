#pragma once

#include <cstddef>
#include <cstdint>

/// What the server accepts. The lengths of texts count characters; those of clan texts are in ClanSettings.
namespace Crownspire::Protocol {

/// Only a save may be this large; every other request is held to the size of a frame.
constexpr std::size_t MaxBodyBytes = 1 << 20;
constexpr std::size_t MaxFrameBytes = 32 << 10;

constexpr int MaxPageSize = 100;
constexpr int MaxFriends = 100;

constexpr int MinLoginIdLength = 10;
constexpr int MaxLoginIdLength = 128;
constexpr int MaxDisplayNameLength = 64;
constexpr int MaxAvatarLength = 64;
constexpr int MaxLocationLength = 64;
constexpr int MaxDescriptionLength = 256;

constexpr int MinIdentityNameLength = 2;
constexpr int MaxIdentityNameLength = 32;
constexpr int MinPassphraseLength = 6;
constexpr int MaxPassphraseLength = 128;

constexpr std::int64_t MaxPrestigeScore = 1'000'000'000'000'000;
constexpr std::int64_t MaxTowerScore = 1'000'000;

}  // namespace Crownspire::Protocol
