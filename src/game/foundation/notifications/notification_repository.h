#pragma once

/// The stored switches of the reminders. They reach the disk with the next batch of preferences.
namespace Crownspire::Notifications::NotificationRepository {

/// Both are true on a fresh installation.
bool AreNotificationsOn();
bool GetNotificationsEverInitialized();

void SetIsNotificationsOn(bool value);
void SetNotificationsAsEverInitialized();

}  // namespace Crownspire::Notifications::NotificationRepository
