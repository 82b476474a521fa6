#pragma once

#include "game/foundation/enums.h"

namespace Crownspire::Store {

/// The gift of one day of the calendar.
struct DailyGift {
  Enums::DailyGiftTypes GiftType = Enums::DailyGiftTypes::Gems;
  /// Gems, or a booster's hours.
  int Count = 0;
};

}  // namespace Crownspire::Store
