/*
 * Shows the state of the gift calendar, which itself lives in DailyGiftsService, so nothing here
 * counts days or decides what is due. Refresh runs when the screen appears, when the game returns
 * from a pause and when the countdown runs out; it lets the service catch up with the date first
 * and repaints the cells and the status line afterwards. The status line is either the countdown,
 * the line with the open button or the waiting line. An error fades in without switching these
 * off.
 */
#include "game/progression/gifts/daily_gifts_ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/kit/theme.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/foundation/time_helper.h"
#include "game/foundation/tween_helper.h"
#include "game/progression/gifts/daily_gift_button.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/progression/gifts/gift_success_panel.h"
#include "game/ui/navigation/main_ui_system.h"

namespace Crownspire::UI {

using Store::DailyGiftsService;

// The fade is stopped before the group is hidden, so a tween left from the last visit can't go on
// changing it, and an old error doesn't greet the player.
void DailyGiftsUiSystem::OnEnable() {
  errorTween_.Kill();
  errorGroup_->Object().SetActive(false);
  Refresh();
}

// The date may have moved on by hours in the background, so the cells are read anew on return.
void DailyGiftsUiSystem::OnPause(bool paused) {
  if (!paused) Refresh();
}

void DailyGiftsUiSystem::Update() {
  // The wait is read from the date: a sum of frame times would be minutes off after some hours.
  if (!timeToNextBonusPanel_->IsActiveSelf()) return;
  // Refresh takes over from the countdown at zero: the service notices the new day, the cell
  // opens, and once CanActivate holds the hidden panel ends this check.
  if (DailyGiftsService::Instance()->TimeToNextGift().Ticks <= 0) return Refresh();
  SetTimeToNextBonus();
}

void DailyGiftsUiSystem::Refresh() {
  DailyGiftsService::Instance()->UpdateGiftsStatus();
  UpdateGiftButtons();
  SetTimeToNextBonus();
}

// The callback keeps its own copy of the gift, because the caller's reference may be gone when the
// popup opens. SetGift pays, so the callback must run once for a gift.
void DailyGiftsUiSystem::ShowGiftBox(const Store::DailyGift& gift) {
  MainUiSystem::Instance()->AddPopupAsFirst(Enums::Popups::DailyBox, false, nullptr,
                                            [panel = successPanel_, gift] { panel->SetGift(gift); });
  UpdateGiftButtons();
  SetTimeToNextBonus();
}

// With CurrentDay at 3, cells 1 and 2 are checked, cell 3 is active if the gift can be taken now,
// and cells from 4 on are inactive.
void DailyGiftsUiSystem::UpdateGiftButtons() {
  const DailyGiftsService& gifts = *DailyGiftsService::Instance();
  for (int day = 1; day <= std::ssize(buttons_); ++day) {
    DailyGiftButton& button = *buttons_[day - 1];
    if (day < gifts.CurrentDay()) {
      button.SetChecked();
    } else if (day == gifts.CurrentDay()) {
      button.SetActive(gifts.CanActivate());
    } else {
      button.SetInactive();
    }
  }
}

// Ready shows the line with the button, not ready with time left shows the countdown, and not
// ready with a negative wait shows neither.
void DailyGiftsUiSystem::SetTimeToNextBonus() {
  const DailyGiftsService& gifts = *DailyGiftsService::Instance();
  const bool ready = gifts.CanActivate();
  const double seconds = gifts.TimeToNextGift().TotalSeconds();
  waitingText_->SetActive(false);
  needInternetText_->SetActive(ready);
  timeToNextBonusPanel_->SetActive(!ready && seconds >= 0);
  if (!timeToNextBonusPanel_->IsActiveSelf()) return;
  timeToNextBonusText_->SetText(Localization::Get("GiftsScreen/time_left") + " " +
                                Utils::TimeHelper::FormatTime(std::floor(seconds)));
}

// Rounded up, so 0.2 seconds left reads as 1 and not as 0. An overdue gift has a negative wait,
// which is raised to 0.
void DailyGiftsUiSystem::ShowNotYet(const GameObject& cell, int day) {
  const double seconds = std::max(DailyGiftsService::Instance()->TimeToNextGift().TotalSeconds(), 0.0);
  notYetText_->SetTerm("GiftsScreen/opens_in",
                       {std::to_string(day), Utils::TimeHelper::FormatTime(std::ceil(seconds))});
  // Shown anew, so that it stays its whole while after each tap.
  notYet_->SetActive(false);
  notYet_->GetOrAddComponent<CanvasGroup>().Alpha = 1;
  notYet_->SetActive(true);
  const Rect place = cell.Transform().WorldRect();
  // How far the bubble's centre may stand from the middle of the canvas, taken as x = 0. If the
  // canvas reached to 540 with a margin of 30, reach would be 540 - 30 - 320 = 190, and a cell
  // centred at 400 would get its bubble at 190. The canvas must be wider than the bubble and both
  // margins, since clamp needs a range that isn't reversed.
  const float reach = CanvasRect.Max.X - Sizes::Margin - NotYetWidth / 2;
  notYet_->Transform().SetWorldPosition({std::clamp(place.Center().X, -reach, reach), place.Max.Y + Sizes::SmallGap});
}

void DailyGiftsUiSystem::ShowWaiting() {
  needInternetText_->SetActive(false);
  timeToNextBonusPanel_->SetActive(false);
  waitingText_->SetActive(true);
}

// A fade-out may still be running from HideError; left alive, it would work against the new
// fade-in.
void DailyGiftsUiSystem::ShowError(std::string_view term) {
  errorText_->SetTerm(term);
  errorTween_.Kill();
  errorTween_ = Utils::TweenHelper::FadeIn(*errorGroup_);
}

void DailyGiftsUiSystem::HideError() {
  errorTween_.Kill();
  errorTween_ = Utils::TweenHelper::FadeOut(*errorGroup_, true);
}

}  // namespace Crownspire::UI
