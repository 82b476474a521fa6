#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

namespace Crownspire::Cloud {
struct LeaderboardData;
}
namespace Crownspire::Protocol {
struct ChannelMessage;
}

/// News from the game server and the clans.
namespace Crownspire::Events {

struct FacebookLoginSuccess {};

struct MyPrestigeRatingUpdated {
  const Cloud::LeaderboardData* Me = nullptr;
};

/// What a notification from the server says.
struct NakamaNotificationEvent {
  std::int64_t Code = 0;
  std::string Subject;
  std::string Content;
  std::string SenderId;
  DateTime CreatedAt;
};

struct ChatMessageReceivedEvent {
  const Protocol::ChannelMessage* Message = nullptr;
};

struct ClanCreatedEvent {};

/// Gems were paid to skip the wait for the next try at the clan challenge.
struct ChallengeDontWaitUsedEvent {
  int Price = 0;
};

}  // namespace Crownspire::Events
