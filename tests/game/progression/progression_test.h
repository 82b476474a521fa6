#pragma once

#include "game/economy/economy_test.h"
#include "game/foundation/events/progression_events.h"

namespace Crownspire {

class ProgressionTest : public EconomyTest {
 protected:
  static constexpr double Day = 86'400;

  /// Starts from the recipe's save, changed first.
  void StartWith(const Drive::SaveRecipe& recipe, const std::function<void(Saves::OnlineSaveData&)>& change,
                 std::string_view city = "Megapolis") {
    Saves::OnlineSaveData save = MakeSave(recipe, TrueTime());
    change(save);
    WriteSave(*this, save);
    if (city.empty()) return Launch();
    OpenCity(*this, city);
  }

  /// Lets the time pass until that many seconds from the next UTC midnight.
  void AwayUntilMidnight(double offset) { Away((TrueTime().Date().AddDays(1) - TrueTime()).TotalSeconds() + offset); }
};

}  // namespace Crownspire
