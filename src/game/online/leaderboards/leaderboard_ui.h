#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "engine/core/state_machine.h"
#include "engine/tween/tween.h"
#include "game/online/leaderboards/leaderboard_row.h"

namespace Crownspire::UI {
class ScrollOptimizer;
}

namespace Crownspire::UI::LocationTabs {

/// The city screen's window of the three leaderboards: crowns, this city's towers of the month, and clans. It loads its
/// board each time it opens.
class LeaderboardUi : public Component {
 public:
  /// The numbers of the three boards are stored as the last tab.
  enum class UiStates { Loading = 1, Prestige = 2, Tower = 3, Error = 4, Clans = 5 };

  explicit LeaderboardUi(std::function<void()> close) : close_(std::move(close)) {}
  void Layout(Node root);

  /// In the words that fit why the request failed.
  void ShowError(const std::exception& error);

 private:
  using Rows = std::vector<Cloud::LeaderboardData>;

  struct BoardTab {
    UiStates Board;
    Ref<GameObject> Button;
    /// The line that explains the board.
    Ref<GameObject> Tooltip;
    Tween Fade;
  };

  void Awake() override;
  void OnEnable() override;

  void SetLoading(bool loading);
  void SetBoardShown(const BoardTab& tab, bool shown);
  void SelectTab(UiStates board, bool animated);
  void OnTabPressed(UiStates board);
  void Retry();
  void UpdateTooltips();

  void Load(UiStates board);
  void ShowBoard(UiStates board, Rows rows, std::optional<Cloud::LeaderboardData> me);
  void ShowOwnRow(UiStates board);
  void OnRowReveal(GameObject& row, int index) const;

  std::function<void()> close_;
  BoardTab tabs_[3] = {{UiStates::Prestige}, {UiStates::Tower}, {UiStates::Clans}};
  Ref<ScrollOptimizer> scroller_;
  Ref<GameObject> mainPanel_, emptyNotice_, loadingSpinner_, errorPanel_, mePanel_;
  Ref<LeaderboardRow> meRow_;
  Ref<ClanLeaderboardRow> myClanRow_;
  Ref<Text> prestigeText_;
  Ref<Text> towersText_;

  StateMachine<UiStates> stateMachine_;
  Rows rows_;
  std::optional<Cloud::LeaderboardData> meData_;
  bool waitResponse_ = false;
  DateTime requestStartTime_;
};

}  // namespace Crownspire::UI::LocationTabs
