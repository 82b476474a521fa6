#pragma once

#include <string>

#include "engine/ui/node.h"
#include "game/online/client/records.h"

namespace Crownspire {
class Box;
class Image;
class Text;
}  // namespace Crownspire

namespace Crownspire::UI::LocationTabs {

/// A player on a leaderboard.
class LeaderboardRow : public Component {
 public:
  static constexpr float Height = 132;

  void Layout(Node root);

  /// As a row of the list.
  virtual void SetRow(const Cloud::LeaderboardData& data, bool isMe);
  /// As the player's own row below the list, whose place may be a text such as ">200".
  virtual void SetRow(const std::string& placeText, const Cloud::LeaderboardData& data);

 protected:
  virtual std::string ScoreText(const Cloud::LeaderboardData& data) const;
  virtual Sprite Picture(const Cloud::LeaderboardData& data) const;

 private:
  void Show(const std::string& placeText, const Cloud::LeaderboardData& data, bool isMe);

  Ref<Box> background_;
  Ref<Box> medal_;
  Ref<Text> placeText_;
  Ref<Text> nameText_;
  Ref<Text> scoreText_;
  Ref<Image> avatarImage_;
  Ref<Image> flagImage_;
  Ref<GameObject> crownIcon_;
  Ref<GameObject> towerIcon_;
};

/// A clan on the clans' board. Tapping a row of the list opens the clan's profile.
class ClanLeaderboardRow final : public LeaderboardRow {
 public:
  void Layout(Node root);

  void SetRow(const Cloud::LeaderboardData& data, bool isMe) override;
  void SetRow(const std::string& placeText, const Cloud::LeaderboardData& data) override;
  void ShowClanInfo();

 private:
  std::string ScoreText(const Cloud::LeaderboardData& data) const override;
  Sprite Picture(const Cloud::LeaderboardData& data) const override;

  std::string clanId_;
};

}  // namespace Crownspire::UI::LocationTabs
