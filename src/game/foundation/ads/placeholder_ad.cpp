#include "game/foundation/ads/placeholder_ad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"

namespace Crownspire::Ads {

PlaceholderAd::PlaceholderAd(bool rewarded, std::function<void(bool watched)> onClosed)
    : rewarded_(rewarded),
      onClosed_(std::move(onClosed)),
      duration_(rewarded ? VideoSeconds : InterstitialSeconds),
      timeLeft_(duration_) {}

void PlaceholderAd::Awake() {
  Input::CaptureBack(*this, [this] { Close(); });
  Refresh();
}

void PlaceholderAd::Update() {
  // Stopping at exactly zero is what lets `Refresh` and `Close` test for the end with `==`.
  timeLeft_ = std::max(timeLeft_ - Time::DeltaTime(), 0.0f);
  Refresh();
}

void PlaceholderAd::Refresh() {
  const bool over = timeLeft_ == 0;
  // A video of 5 seconds with 2 left gives 1 - 2 / 5 = 0.6.
  progress_->Fill = 1 - timeLeft_ / duration_;
  if (over) {
    status_->SetTerm(rewarded_ ? "ads.reward_earned" : "ads.thanks");
  } else {
    // Rounded up, so 1.2 seconds read as 2 and a running ad never shows 0.
    status_->SetTerm(rewarded_ ? "ads.reward_in" : "ads.ends_in", {std::to_string(ToInt(std::ceil(timeLeft_)))});
  }
  warning_->SetActive(rewarded_ && !over);
  continueButton_->SetActive(over);
}

void PlaceholderAd::Close() {
  // The callback is taken out before it is called, so a second `Close` can't report again.
  if (const auto onClosed = std::exchange(onClosed_, nullptr)) onClosed(timeLeft_ == 0);
  Object().Destroy();
}

}  // namespace Crownspire::Ads
