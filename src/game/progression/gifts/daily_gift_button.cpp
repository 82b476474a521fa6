/*
 * Gives one cell of the calendar its look and passes its tap on. SetActive, SetChecked and
 * SetInactive all go through Show, which stops the wiggle first, so only a due gift wiggles. Which
 * gift is handed out is up to the service, not to this cell's day.
 */
#include "game/progression/gifts/daily_gift_button.h"

#include "engine/kit/kit.h"
#include "game/foundation/sound/sound_system.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/progression/gifts/daily_gifts_ui_system.h"

namespace Crownspire::UI {

std::string BoosterHoursTerm(int hours) {
  return "GiftsScreen/x2_time_" + std::to_string(hours);
}

void DailyGiftButton::SetActive(bool canActivate) {
  Show(canActivate ? Colors::Green : Colors::Red, false);
  if (canActivate) StartWiggle();
}

void DailyGiftButton::Show(std::optional<Color> border, bool checked) {
  EndWiggle();
  GetComponent<Button>()->SetInteractable(border.has_value());
  border_->Object().SetActive(border.has_value());
  if (border) border_->SetColor(*border);
  check_->SetActive(checked);
  content_->Alpha = checked ? 0.35f : 1;
}

void DailyGiftButton::ActivateGift() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  Store::DailyGiftsService& gifts = *Store::DailyGiftsService::Instance();
  // Measured before the call, which can move the time of the next gift. An early tap still goes to
  // the service, which refuses and logs it.
  const bool early = gifts.TimeToNextGift().TotalSeconds() >= 1;
  gifts.ActivateTodayGift();
  EndWiggle();
  if (early) DailyGiftsUiSystem::Instance()->ShowNotYet(Object(), day_);
}

void DailyGiftButton::StartWiggle() {
  // Each round is a new tween, so the half-second pause comes before every one.
  tween_ = Tween::PunchRotation(Object(), 5, 1, 7, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  tween_.OnComplete([this] { StartWiggle(); });
}

void DailyGiftButton::EndWiggle() {
  tween_.Kill();
  // A punch cut short would leave the cell tilted.
  Transform().Rotation = 0;
}

}  // namespace Crownspire::UI
