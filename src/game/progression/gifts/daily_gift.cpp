/*
 * Reads the gift calendar from JSON, with a Count of 0 for gifts that name none.
 */
#include "game/progression/gifts/daily_gift.h"

#include "base/json.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Store {

DailyGift DailyGift::FromJson(const Json& json) {
  return {Enums::FromJson<Enums::DailyGiftTypes>(json["GiftType"]), json["Count"].Or(0)};
}

const DailyGiftsList& DailyGiftsList::Shipped() {
  return *Utils::ResourceLoader::GetData<DailyGiftsList>(GiftsListPath);
}

DailyGiftsList DailyGiftsList::FromJson(const Json& json) {
  DailyGiftsList list{json["Gifts"].AsList<DailyGift>()};
  // The length of the list is the divisor when the service moves on to the next day, so it must
  // not be 0.
  if (list.Gifts.empty()) json["Gifts"].Fail("needs at least one day");
  return list;
}

}  // namespace Crownspire::Store
