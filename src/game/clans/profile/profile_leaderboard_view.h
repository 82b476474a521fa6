#pragma once

#include <functional>
#include "game/clans/profile/clan_summary.h"

namespace Crownspire {
class Button;
}
namespace Crownspire::UI {
class ScrollOptimizer;
}

namespace Crownspire::Clans::Ui {

/// The window of any clan from the clans' board, with its members and a way to join it.
class ProfileLeaderboardView final : public Component {
 public:
  explicit ProfileLeaderboardView(std::function<void()> close) : close_(std::move(close)) {}
  void Layout(Node root);

  /// May be called while the window is hidden.
  void SetData(const ClanInfo& clan, const ClanUsers& users, bool joinEnable);
  void JoinToGroup();

 private:
  void Awake() override;
  void OnEnable() override { ShowMembers(); }
  void ShowMembers();

  std::function<void()> close_;
  Ref<ClanSummary> summary_;
  Ref<Text> mottoText_, minPrestigeText_;
  Ref<UI::ScrollOptimizer> scroller_;
  Ref<Button> joinButton_;

  std::string clanId_;
  ClanUsers users_;
};

}  // namespace Crownspire::Clans::Ui
