#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "game/progression/gifts/daily_gift.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::UI {

class DailyGiftButton;
class GiftSuccessPanel;

/// The menu screen of the gift calendar: a cell for each day, and the wait for the next gift.
class DailyGiftsUiSystem : public SceneSingleton<DailyGiftsUiSystem> {
 public:
  static constexpr int ColumnsCount = 4;
  static constexpr float NotYetWidth = 640;

  explicit DailyGiftsUiSystem(Ref<GiftSuccessPanel> successPanel) : successPanel_(std::move(successPanel)) {}
  void Layout(Node root);

  /// The gift is paid just before its box appears.
  void ShowGiftBox(const Store::DailyGift& gift);
  void UpdateGiftButtons();
  void SetTimeToNextBonus();
  /// While the server's time is awaited, the status says so. `SetTimeToNextBonus` ends it.
  void ShowWaiting();

  void ShowInternetError() { ShowError("GiftsScreen/no_internet"); }
  void ShowSlowServerError() { ShowError("GiftsScreen/server_slow"); }
  void ShowTimeError() { ShowError("GiftsScreen/wrong_time"); }
  void HideError();
  /// A bubble over the day's cell that tells how long until its gift can be opened.
  void ShowNotYet(const GameObject& cell, int day);

 private:
  void OnEnable() override;
  void OnPause(bool paused) override;
  void Update() override;

  Node GenerateGrid();
  void Refresh();
  void ShowError(std::string_view term);

  Ref<GiftSuccessPanel> successPanel_;
  std::vector<Ref<DailyGiftButton>> buttons_;
  Ref<GameObject> timeToNextBonusPanel_;
  Ref<Text> timeToNextBonusText_;
  /// The gift is due: a line and a button that opens it, as its day's cell does.
  Ref<GameObject> needInternetText_;
  Ref<GameObject> waitingText_;
  Ref<CanvasGroup> errorGroup_;
  Ref<Text> errorText_;
  Tween errorTween_;
  Ref<GameObject> notYet_;
  Ref<Text> notYetText_;
};

}  // namespace Crownspire::UI
