/*
 * Checks that leaving the game stores reminders and that returning clears them, by reading the
 * stored file between launches.
 */
#include "game/economy/saves/save_system.h"
#include "game/foundation/notifications/notification_manager.h"
#include "game/support/game_test.h"
#include "services/reminders/stored_reminders.h"

namespace Crownspire::Notifications {
namespace {

struct Reminders : GameTest {
  // Opens the file through a store of its own, so it sees what was written and not what the game
  // holds.
  std::vector<DateTime> Stored() const {
    std::vector<DateTime> times;
    for (const auto& reminder :
         Services::StoredReminders(Options().DataFolder + "/reminders.json", nullptr).Pending()) {
      times.push_back(reminder.LocalTime);
    }
    return times;
  }
};

TEST_F(Reminders, LeavingPlansThreeEveningsOnceTheTutorialsAreOverUnlessTheyAreSwitchedOff) {
  Launch();
  Quit();
  EXPECT_THAT(Stored(), testing::IsEmpty());

  Launch();
  Saves::SaveSystem::Instance()->GetLastSave()->Tutorials = false;
  // 18.5 * 3600 seconds after local midnight is half past six in the evening. The first reminder
  // is for tomorrow, not today.
  const DateTime evening = (TrueTime() + TrueTime().LocalOffset()).Date().AddSeconds(18.5 * 3600);
  Quit();
  EXPECT_THAT(Stored(), testing::ElementsAre(evening.AddDays(1), evening.AddDays(2), evening.AddDays(3)));

  Launch();
  EXPECT_THAT(Stored(), testing::IsEmpty());
  Away(60);
  // Coming back from a short absence clears whatever leaving had planned.
  EXPECT_THAT(Stored(), testing::IsEmpty());

  EXPECT_FALSE(NotificationManager::Instance()->ToggleNotifications());
  Quit();
  EXPECT_THAT(Stored(), testing::IsEmpty());
}

}  // namespace
}  // namespace Crownspire::Notifications
