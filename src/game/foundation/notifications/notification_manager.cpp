/*
 * Schedules local reminders when the game pauses and cancels them when it resumes. Start loads the
 * settings and, with the stored switches on, initialises the service, without which OnPause does
 * nothing. A pause then runs ScheduledNotifications, which asks for the wording of each configured
 * day and books those that have one. The on/off switch is kept in NotificationRepository and read
 * anew at each step, so this class holds no copy that could go stale.
 */
#include "game/foundation/notifications/notification_manager.h"

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/locale/localization.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/notifications/notification_repository.h"
#include "game/foundation/notifications/notification_settings.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"

namespace Crownspire::Notifications {
namespace {

// Mobile::Get starts the device services if nothing has yet, so this works before any other
// manager has run.
Services::LocalNotifications& Service() {
  return *Utils::Mobile::Get().Notifications;
}

void CancelAllNotifications() {
  Log::Info("Cancelling all pending local notifications");
  Service().CancelAllPending();
}

// Uses Existing so that a mere question doesn't create the save system. Without a save system or a
// last save the answer is false, and so no reminder is planned.
bool HasFinishedTutorials() {
  const Ref<Saves::SaveSystem> saves = Saves::SaveSystem::Existing();
  return saves && saves->GetLastSave() != nullptr && !saves->GetLastSave()->Tutorials;
}

std::optional<Services::NotificationContent> GetNotificationContent(const NotificationSettings& settings,
                                                                    const NotificationDayObject& day) {
  // Another type of day gets no content, so a new NotificationType needs its own branch here
  // before it shows up.
  if (day.NotificationType != NotificationType::DailyBonus || !HasFinishedTutorials()) return std::nullopt;
  const auto& wordings = settings.DailyBonusTermObjects;
  // The wordings can't be empty here: NotificationSettings::FromJson rejects settings that have
  // days but no wording.
  const NotificationTermObject& wording = wordings.at(Random::Range(0, static_cast<int>(wordings.size())));
  // Only the body is checked. A missing or empty body drops this day's reminder instead of showing
  // a blank one.
  if (!Localization::Has(wording.BodyTerm) || Localization::Get(wording.BodyTerm).empty()) return std::nullopt;
  return Services::NotificationContent{Localization::Get(wording.TitleTerm), Localization::Get(wording.BodyTerm)};
}

}  // namespace

bool NotificationManager::AreNotificationsOn() const {
  return NotificationRepository::AreNotificationsOn();
}

void NotificationManager::SetNotifications(bool notificationsEnabled) {
  if (notificationsEnabled) {
    Service().Initialize();
  } else {
    CancelAllNotifications();
  }
  NotificationRepository::SetIsNotificationsOn(notificationsEnabled);
  if (notificationsEnabled) NotificationRepository::SetNotificationsAsEverInitialized();
}

bool NotificationManager::ToggleNotifications() {
  SetNotifications(!AreNotificationsOn());
  return AreNotificationsOn();
}

void NotificationManager::Start() {
  settings_ = Utils::ResourceLoader::GetData<NotificationSettings>("NotificationSettings");
  // Returning here leaves the service uninitialised, so OnPause stays idle until
  // SetNotifications(true) initialises it.
  if (!NotificationRepository::GetNotificationsEverInitialized() || !AreNotificationsOn()) return;
  Service().Initialize();
  CancelAllNotifications();
}

void NotificationManager::OnPause(bool paused) {
  if (!Service().IsInitialized()) return;
  if (paused) {
    ScheduledNotifications();
  } else if (AreNotificationsOn()) {
    CancelAllNotifications();
  }
}

void NotificationManager::ScheduledNotifications() {
  // Clearing first keeps a second pause from booking the same days twice, and also covers the case
  // where the switch is off.
  CancelAllNotifications();
  if (!AreNotificationsOn() || settings_ == nullptr) return;
  int scheduled = 0;
  for (const NotificationDayObject& day : settings_->NotificationDayObjects) {
    // Counts only what was really booked, so a skipped entry leaves no gap: if the first of three
    // has no content, the second takes tomorrow.
    if (ScheduleNotification(day, scheduled)) ++scheduled;
  }
}

bool NotificationManager::ScheduleNotification(const NotificationDayObject& day, int index) {
  const std::optional<Services::NotificationContent> content = GetNotificationContent(*settings_, day);
  if (!content) return false;

  const DateTime now = Time::UtcNow();
  // The offset is added before the time of day is cut off, so "tomorrow" follows the player's
  // calendar. At 22:30 UTC with an offset of +2 hours it is already 00:30 on the next local day,
  // and index 0 means the day after that one.
  const DateTime localDay = (now + now.LocalOffset()).Date().AddDays(index + 1);
  const DateTime trigger =
      localDay.AddSeconds(settings_->NotificationHours * 3600.0 + settings_->NotificationMinutes * 60.0);
  Service().Schedule(trigger, *content);

  const CivilTime at = trigger.Civil();
  Log::Info("{} Notification scheduled for day {}-{:02}-{:02} {:02}:{:02}: [{}] {}", Enums::Name(day.NotificationType),
            at.Year, at.Month, at.Day, at.Hour, at.Minute, content->Title, content->Body);
  return true;
}

}  // namespace Crownspire::Notifications
