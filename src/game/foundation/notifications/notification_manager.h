#pragma once

#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Notifications {

struct NotificationDayObject;
struct NotificationSettings;

/// Plans reminders of the daily gift whenever the game is paused, and takes them back when it goes on.
class NotificationManager final : public Utils::PersistentSingleton<NotificationManager> {
 public:
  bool AreNotificationsOn() const;
  void SetNotifications(bool notificationsEnabled);
  /// Returns the new state.
  bool ToggleNotifications();

 private:
  void Start() override;
  void OnPause(bool paused) override;

  void ScheduledNotifications();
  bool ScheduleNotification(const NotificationDayObject& day, int index);

  const NotificationSettings* settings_ = nullptr;
};

}  // namespace Crownspire::Notifications
