/*
 * Fills the panels with a set of wonders and counts down to the next one. Opening the window asks
 * for today's set, which may be the stored one; if the window stays open until nextSetTime_,
 * Update draws a new set.
 */
#include "game/progression/workers/workers_popup.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/foundation/time_helper.h"
#include "game/progression/workers/worker_wonder_panel.h"

namespace Crownspire::UI {

void WorkersPopup::OnEnable() {
  Offer(WorkersSet::ForToday(WondersCount));
}

void WorkersPopup::Update() {
  if (Time::UtcNow() >= nextSetTime_) Offer(WorkersSet::Draw(WondersCount));
  UpdateTimer();
}

// The set must have WondersCount entries, with null where there is no wonder.
void WorkersPopup::Offer(const WorkersSet::Wonders& wonders) {
  for (int index = 0; index < WondersCount; ++index) wonders_[index]->SetWonder(wonders[index]);
  emptyNotice_->SetActive(wonders.front() == nullptr);
  nextSetTime_ = Utils::TimeHelper::GetTomorrow().AddSeconds(1);
  UpdateTimer();
}

void WorkersPopup::UpdateTimer() {
  timerText_->SetText(Utils::TimeHelper::FormatTime(std::floor((nextSetTime_ - Time::UtcNow()).TotalSeconds())));
}

}  // namespace Crownspire::UI
