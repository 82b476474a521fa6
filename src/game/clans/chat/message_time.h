#pragma once

#include <string>
#include "base/date_time.h"

namespace Crownspire::Clans::Ui {

struct MessageTime {
  std::string Date;
  std::string Time;
};

/// The short date and time as the speakers of a language write them. An unknown language is logged.
MessageTime FormatMessageTime(DateTime localTime, const std::string& language);

}  // namespace Crownspire::Clans::Ui
