/*
 * Keeps the two reminder switches in SimpleStorage. NotificationManager reads both at its start,
 * and since both default to true, a fresh installation goes on to initialise the service.
 */
#include "game/foundation/notifications/notification_repository.h"

#include "game/foundation/storage/simple_storage.h"

namespace Crownspire::Notifications::NotificationRepository {
namespace {

// These keys name values already stored on devices. Under a new name the old choice is no longer
// found, and reminders count as on again.
constexpr char NotificationsOnKey[] = "kw-notifications-on";
constexpr char NotificationsEverInitialized[] = "kw-notifications-ever-initialized";

}  // namespace

bool AreNotificationsOn() {
  return Utils::SimpleStorage::GetBool(NotificationsOnKey, true);
}

bool GetNotificationsEverInitialized() {
  return Utils::SimpleStorage::GetBool(NotificationsEverInitialized, true);
}

void SetIsNotificationsOn(bool value) {
  Utils::SimpleStorage::SaveBool(NotificationsOnKey, value);
}

void SetNotificationsAsEverInitialized() {
  Utils::SimpleStorage::SaveBool(NotificationsEverInitialized, true);
}

}  // namespace Crownspire::Notifications::NotificationRepository
