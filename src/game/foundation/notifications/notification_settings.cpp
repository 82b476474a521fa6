/*
 * Turns the reminder asset into typed settings through a chain of FromJson functions, and rejects
 * a combination that NotificationManager could not serve.
 */
#include "game/foundation/notifications/notification_settings.h"

namespace Crownspire::Notifications {

Enums::MemberList MembersOf(NotificationType) {
  using enum NotificationType;
  // The text is the spelling used in the asset, so a new enum value needs an entry here to be
  // readable by name.
  static constexpr Enums::Member Members[] = {{DailyBonus, "DailyBonus"}};
  return Members;
}

NotificationDayObject NotificationDayObject::FromJson(const Json& json) {
  return {Enums::FromJson<Notifications::NotificationType>(json["NotificationType"])};
}

NotificationTermObject NotificationTermObject::FromJson(const Json& json) {
  return {json["TitleTerm"].AsString(), json["BodyTerm"].AsString()};
}

NotificationSettings NotificationSettings::FromJson(const Json& json) {
  NotificationSettings settings;
  settings.NotificationDayObjects = json["NotificationDayObjects"].AsList<NotificationDayObject>();
  settings.DailyBonusTermObjects = json["DailyBonusTermObjects"].AsList<NotificationTermObject>();
  // An absent field keeps the default from the struct, 18 and 30, which puts reminders at 18:30.
  settings.NotificationHours = json["NotificationHours"].Or(settings.NotificationHours);
  settings.NotificationMinutes = json["NotificationMinutes"].Or(settings.NotificationMinutes);
  // NotificationManager picks a random wording for a day, which is impossible from an empty list.
  // Without days no wording is needed, so both lists may be empty.
  if (!settings.NotificationDayObjects.empty() && settings.DailyBonusTermObjects.empty()) {
    json["DailyBonusTermObjects"].Fail("needs at least one wording");
  }
  return settings;
}

}  // namespace Crownspire::Notifications
