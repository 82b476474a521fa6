/*
 * Holds the state, results and selection that the steps of a clan search share. Layout creates the
 * widgets and Awake connects them; OnEnable then shows the results kept so far, and Start launches
 * the first random search.
 */
#pragma once

#include <optional>
#include <vector>
#include "base/promise.h"
#include "engine/core/scene_singleton.h"
#include "game/clans/clan_records.h"
#include "game/clans/widgets/fading_popup.h"

namespace Crownspire {
class Button;
class InputField;
class Text;
}  // namespace Crownspire
namespace Crownspire::UI {
class ScrollOptimizer;
}

namespace Crownspire::Clans::Ui {

/// Finds a clan to join, at random or by its code. It keeps its results until the player searches again.
class ClanSearchPanel final : public SceneSingleton<ClanSearchPanel> {
 public:
  // NoGroups and NotFound both stand for an empty answer, the first to a random search and the
  // second to a code, and each has its own notice.
  enum class States { Init, Loading, InternetError, NoGroups, NotFound, RandomClans, SearchResult };

  static constexpr int CodeLength = 5;

  void Layout(Node root);

  void UpdateRandomGroups();
  void FindByCode();
  void SetSelectedData(const ClanSearchResult& result);
  void JoinToGroup();

 private:
  using Results = std::vector<ClanSearchResult>;

  void LayoutPopups();

  void Awake() override;
  // On the first enabling results_ is still empty, so the list starts without rows.
  void OnEnable() override { ShowResults(); }
  void Start() override { UpdateRandomGroups(); }

  void SetState(States state);
  void Search(const Promise<Results>& request, States whenFound, States whenEmpty);
  void ShowResults();
  void OnRowReveal(GameObject& row, int index) const;
  void ShowCodePopup();
  void OnCodeChanged();
  void ShowNeedPrestigePopup(int prestige);

  Ref<UI::ScrollOptimizer> scroller_;
  Ref<GameObject> scrollerGroup_, noGroupsText_, internetErrorText_, notFoundText_;
  Ref<Text> resultsHeader_;
  Ref<Button> joinButton_, refreshButton_, findByCodeButton_;
  Ref<InputField> codeInput_;
  Ref<FadingPopup> findByCodePopup_, needPrestigePopup_;
  Ref<Text> prestigeValueText_;

  // Written only by SetState, which keeps the widgets in step with it.
  States state_ = States::Init;
  Results results_;
  // A copy and not a pointer into results_, which is replaced by each successful search. While it
  // is empty, JoinToGroup does nothing.
  std::optional<ClanSearchResult> selected_;
};

}  // namespace Crownspire::Clans::Ui
