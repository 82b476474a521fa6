#pragma once

#include <vector>

#include "game/foundation/enums.h"

namespace Crownspire {
class Json;
}

namespace Crownspire::Store {

/// The gift of one day of the calendar.
struct DailyGift {
  Enums::DailyGiftTypes GiftType = Enums::DailyGiftTypes::Gems;
  /// Gems, or a booster's hours.
  int Count = 0;

  static DailyGift FromJson(const Json& json);
};

/// The calendar, from day 1. It is never empty.
struct DailyGiftsList {
  static constexpr char GiftsListPath[] = "DailyGiftsList";

  std::vector<DailyGift> Gifts;

  static const DailyGiftsList& Shipped();
  static DailyGiftsList FromJson(const Json& json);
};

}  // namespace Crownspire::Store
