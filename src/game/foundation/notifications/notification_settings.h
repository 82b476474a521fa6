#pragma once

#include <string>
#include <vector>

#include "game/foundation/enum_names.h"

namespace Crownspire::Notifications {

enum class NotificationType { DailyBonus = 0 };
Enums::MemberList MembersOf(NotificationType);

struct NotificationDayObject {
  Notifications::NotificationType NotificationType{};

  static NotificationDayObject FromJson(const Json& json);
};

/// One wording of a reminder.
struct NotificationTermObject {
  std::string TitleTerm;
  std::string BodyTerm;

  static NotificationTermObject FromJson(const Json& json);
};

struct NotificationSettings {
  /// One for each day from tomorrow on.
  std::vector<NotificationDayObject> NotificationDayObjects;
  std::vector<NotificationTermObject> DailyBonusTermObjects;
  /// The local time of every reminder.
  int NotificationHours = 18;
  int NotificationMinutes = 30;

  static NotificationSettings FromJson(const Json& json);
};

}  // namespace Crownspire::Notifications
