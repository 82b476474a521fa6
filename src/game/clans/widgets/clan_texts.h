#pragma once

#include <cstdint>
#include <string>

namespace Crownspire::Clans::Ui {

/// "7/25".
std::string MemberCountText(std::int64_t members);
/// The coin bonus at a challenge level: "4.00x".
std::string BonusText(int challengeIndex);

}  // namespace Crownspire::Clans::Ui
