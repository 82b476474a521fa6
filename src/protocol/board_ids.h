#pragma once

#include <array>
#include <string_view>

namespace Crownspire::Protocol {

/// Crowns in hundredths. Every write sets the score; it never resets.
constexpr std::string_view PrestigeBoardId = "5f0c6a1e-7b42-4d39-9a85-c3e1d27f60b4";
/// The sum of each clan's prestige scores, owned by the clan's id. Only the server writes it.
constexpr std::string_view ClansBoardId = "b81d3f57-2c9e-46a0-8e13-74fa05c9d6e2";
/// The day's best challenge towers. The metadata's Location names the clan.
constexpr std::string_view ClanChallengeBoardId = "e4a79c20-61f8-4b5d-b7c6-19d08e3a52f7";

/// A city's best towers of the month.
struct TowerBoard {
  std::string_view City;
  std::string_view Id;
};

constexpr std::array<TowerBoard, 5> TowerBoards = {{
    {"Megapolis", "0d6e82b9-f314-47c8-a25b-8c97e6410fd3"},
    {"Island", "73c1f5d4-9a06-4e2b-91d7-5b38a0ce47f9"},
    {"Egypt", "a92b40e6-58d3-4f71-8c0a-e6d1937b25c8"},
    {"Italy", "3e58d7a3-c0b9-42f6-b481-2fa6c59d701e"},
    {"Future", "c7f4196b-3d2a-48e5-a960-d40b7e85f3a1"},
}};

}  // namespace Crownspire::Protocol
