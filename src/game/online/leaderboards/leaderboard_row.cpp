/*
 * Fills one leaderboard row from a record, for players and, with a few overrides, for clans. Both
 * SetRow overloads end in Show, which writes the widgets and asks the virtual ScoreText and
 * Picture for the parts that differ on the clans' board. A clan row also remembers its clan's id,
 * and a tap uses it to fetch the clan and its members and open the profile panel.
 */
#include "game/online/leaderboards/leaderboard_row.h"

#include "base/number_format.h"
#include "base/numbers.h"
#include "engine/kit/theme.h"
#include "engine/locale/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/shapes.h"
#include "game/city_screen/location_ui_system.h"
#include "game/clans/clans_service.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/online/client/nakama_client.h"
#include "game/online/leaderboards/leaderboard_ui.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Clans::ClansService;
using Cloud::LeaderboardData;
using Utils::ResourceLoader;

constexpr Color OwnRowColor = Color::Hex(0xd5f7d4);
constexpr Color MedalColors[] = {Colors::Gold, Color::Hex(0xcfd8ea), Color::Hex(0xf3b583)};

// Places count from 1, so place 1 takes the first colour and place 3 the last; place 4, or -1 for
// no place, gives a transparent medal.
Color MedalOf(std::int64_t place) {
  return place >= 1 && place <= std::ssize(MedalColors) ? MedalColors[place - 1] : Colors::White.WithAlpha(0);
}

// The returned promise covers both requests, so a failure of either reaches the caller's Catch.
Promise<> OpenClanProfile(const std::string& clanId, bool inClan) {
  return ClansService::GetClanById(clanId).Then([clanId, inClan](const Clans::ClanInfo& clan) {
    return ClansService::GetUsersByClanId(clanId).Then([clan, inClan](const Clans::ClanUsers& users) {
      // The player may have closed the window meanwhile.
      const Ref<LocationUiSystem> screen = LocationUiSystem::Instance();
      if (!screen || screen->State.CurrentState() != Enums::LocationUiStates::Leaderboard) return;
      screen->ShowClanProfilePanel(clan, users, !inClan && ClansService::CanUseGroups());
    });
  });
}

}  // namespace

void LeaderboardRow::SetRow(const LeaderboardData& data, bool isMe) {
  Show(data.Place < 1 ? Localization::Get("leaderboard.no_place") : fmt::format("{}.", data.Place), data, isMe);
}

void LeaderboardRow::SetRow(const std::string& placeText, const LeaderboardData& data) {
  Show(placeText, data, true);
}

void LeaderboardRow::Show(const std::string& placeText, const LeaderboardData& data, bool isMe) {
  background_->SetColor(isMe ? OwnRowColor : Colors::White);
  // The medal follows the place in the data and not the text, so a row that reads ">200" has none
  // as long as its place is -1.
  medal_->SetColor(MedalOf(data.Place));
  placeText_->SetText(placeText);
  nameText_->SetText(data.DisplayName);
  scoreText_->SetText(ScoreText(data));
  avatarImage_->SetSprite(Picture(data));
  // A country without a flag falls back to the international one.
  const Sprite flag = ResourceLoader::GetFlag(data.Country);
  flagImage_->SetSprite(flag ? flag : ResourceLoader::GetFlag(ResourceLoader::InternationalFlagCode));
  crownIcon_->SetActive(data.IsPrestige);
  towerIcon_->SetActive(!data.IsPrestige);
}

std::string LeaderboardRow::ScoreText(const LeaderboardData& data) const {
  return ToFixed(data.Score, data.IsPrestige ? 2 : 0);
}

Sprite LeaderboardRow::Picture(const LeaderboardData& data) const {
  const Sprite avatar = ResourceLoader::GetAvatar(data.Avatar);
  return avatar ? avatar : Sprite::Named("icons/profile");
}

void ClanLeaderboardRow::SetRow(const LeaderboardData& data, bool isMe) {
  // On the clans' board UserId holds the clan's id.
  clanId_ = data.UserId;
  LeaderboardRow::SetRow(data, isMe);
}

void ClanLeaderboardRow::SetRow(const std::string& placeText, const LeaderboardData& data) {
  // With an empty id ShowClanInfo returns at once, so the player's own clan row opens no profile.
  clanId_.clear();
  LeaderboardRow::SetRow(placeText, data);
}

std::string ClanLeaderboardRow::ScoreText(const LeaderboardData& data) const {
  return Utils::NumberFormat::ToFormattedString(data.Score, '.', 2);
}

Sprite ClanLeaderboardRow::Picture(const LeaderboardData&) const {
  return Sprite::Named("icons/clan");
}

void ClanLeaderboardRow::ShowClanInfo() {
  if (clanId_.empty()) return;
  MainUiSystem::Instance()->ShowSpinner();
  // The id is copied into the callback, since this row may show another clan by the time the reply
  // comes.
  Cloud::NakamaClient::GetMyGroup()
      .Then([clanId = clanId_](const auto& myGroup) { return OpenClanProfile(clanId, myGroup.has_value()); })
      .Catch([](const std::exception& error) {
        if (auto* window = GameObject::FindComponent<LeaderboardUi>()) window->ShowError(error);
      })
      .Finally([] { MainUiSystem::Instance()->HideSpinner(); });
}

}  // namespace Crownspire::UI::LocationTabs
