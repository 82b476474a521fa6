/*
 * Loads the friends' board and its pictures. The server's rows are filtered, sorted and cut, then
 * a picture is requested for each remaining row, and the board is handed over once every request
 * has ended. `LoadFbAvatar` answers a failed or late download with an empty sprite instead of an
 * error, so one missing picture doesn't cost the player the board.
 */
#include <algorithm>
#include <memory>

#include "engine/core/time.h"
#include "engine/render/bitmap.h"
#include "game/foundation/resources/other_settings.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/online/social/social.h"

namespace Crownspire::Cloud {
namespace {

using Friends = std::vector<FbUser>;

constexpr std::size_t FriendsBoardSize = 20;
constexpr float PictureTimeout = 5;

Friends TopOf(Friends friends) {
  // Filtering comes before the cut so that unusable rows take no places. Prestiges of 5, -1, 9 and
  // 5 become 9, 5 and 5, with the equal ones in the order they came.
  std::erase_if(friends, [](const FbUser& user) { return user.FacebookId.empty() || user.Prestige < 0; });
  std::ranges::stable_sort(friends, std::greater(), &FbUser::Prestige);
  if (friends.size() > FriendsBoardSize) friends.resize(FriendsBoardSize);
  return friends;
}

Sprite ReadPicture(const std::string& facebookId, const std::string& png) {
  std::optional<Bitmap> picture = Bitmap::FromPng(png);
  if (!picture) {
    Log::Error("LoadFbAvatar {} success, but not have texture", facebookId);
    return {};
  }
  Log::Info("LoadFbAvatar {} success", facebookId);
  return Sprite::FromBitmap(std::move(*picture));
}

}  // namespace

Promise<Friends> CloudService::LoadFriendsLeaderboard() {
  return NakamaClient::LoadFriendsLeaderboard(TopPrestigeLeaderboardId, true).Then([](const Friends& friends) {
    // The callbacks hold the shared board, which keeps each `user` reference valid as long as the
    // vector isn't resized.
    const auto board = std::make_shared<Friends>(TopOf(friends));
    Promise<> allLoaded = Promise<>::Resolved();
    for (FbUser& user : *board) {
      const Promise<> loaded = Instance()->LoadFbAvatar(user.FacebookId).Then([board, &user](const Sprite& picture) {
        user.Avatar = picture ? picture : Sprite::Find(Utils::OtherSettings::Get().DefaultFbAvatar);
      });
      // The requests are already running, so this only joins them: 20 slow pictures wait about 5
      // seconds together, not 100.
      allLoaded = allLoaded.Then([loaded] { return loaded; });
    }
    return allLoaded.Then([board] { return *board; });
  });
}

Promise<Sprite> CloudService::LoadFbAvatar(const std::string& facebookId) {
  Log::Info("[{}] LoadFbAvatar start for: {}", Time::UtcNow().ToString(), facebookId);
  const Promise<Sprite> picture;
  timers_.Start(PictureTimeout, [picture] { picture.Resolve(Sprite()); });
  Social::Sdk()
      .GetPicture(facebookId)
      .Then([picture, facebookId](const std::string& png) {
        if (picture.IsPending()) picture.Resolve(ReadPicture(facebookId, png));
      })
      .Catch([picture, facebookId](const std::exception& error) {
        if (picture.IsPending()) Log::Error("LoadFbAvatar for {} error:\n{}", facebookId, error.what());
        picture.Resolve(Sprite());
      });
  return picture;
}

}  // namespace Crownspire::Cloud
