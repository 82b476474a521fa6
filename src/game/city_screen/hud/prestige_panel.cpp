/*
 * Shows a city's crowns as a whole number and a ring for the fraction, and plays gains as an
 * animation. Start puts back the stored amount, and CatchUp then animates from there to the real
 * one; coin events and closing popups lead to the same Animate. Each step ends in Show, which sets
 * the saved amount, the preference, the number and the ring together.
 */
#include "game/city_screen/hud/prestige_panel.h"

#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::UI {

using Utils::ScoreSystem;

void PrestigePanel::Layout(Node root) {
  using namespace Kit;
  constexpr float Thickness = 14;
  // Solid, where the pills beside it are glass: a cloud drifting behind would show through its ring.
  constexpr Color Face = Color::Hex(0x34406e);
  root.Size(196)
      .Fill(Face, Sizes::Round)
      .Add({
          Node().Stretch().Margin(7).With<Ring>(Thickness).Tint(Colors::White.WithAlpha(0.18f)),
          Node().Stretch().Margin(7).With<Ring>(Thickness).Tint(Colors::Gold).Bind(progressBar_),
          Icon("icons/crown", 88).Offset(0, 28),
          Value({54, Colors::White}).Name("Crowns").Width(110).Offset(0, -38).Bind(progressValue_),
      });
}

void PrestigePanel::OnEnable() {
  // Show and Start build the preference's key from this name, so it has to be set before either
  // runs.
  currentLocation_ = ShownCity().Name;
  Utils::ListenWhileActive(this, &PrestigePanel::OnCoinsChanged);
  Utils::ListenWhileActive<Events::PopupHideEvent>(this, &PrestigePanel::CatchUp);
}

void PrestigePanel::OnDisable() {
  SecurePrefs::Flush();
}

void PrestigePanel::Start() {
  const float crowns = ScoreSystem::Instance()->GetCrowns(currentLocation_);
  // A city with nothing stored starts at its present crowns, so its first visit plays no gain.
  Show(SecurePrefs::GetFloat(Utils::PrefNames::CrownsByLocation(currentLocation_), crowns));
  // Until now NeedsAnimation refuses everything; an earlier animation would overwrite the stored
  // amount before it was read.
  loaded_ = true;
  CatchUp();
}

void PrestigePanel::OnCoinsChanged(const Events::CoinsChanged& event) {
  if (event.City == currentLocation_ && NeedsAnimation(event.NewCrowns)) Animate(event.PrevCrowns, event.NewCrowns);
}

void PrestigePanel::CatchUp() {
  const float crowns = ScoreSystem::Instance()->GetCrowns(currentLocation_);
  if (!progressTweenSequence_.IsPlaying() && NeedsAnimation(crowns)) Animate(savedCrowns_, crowns);
}

bool PrestigePanel::NeedsAnimation(float crowns) const {
  // Going from 2.97 to 3.01 gains less than 0.05 but is played, because it completes a crown;
  // going from 2.10 to 2.13 has to wait.
  return loaded_ && (crowns - savedCrowns_ >= CrownsDiffDelta || std::floor(crowns) > std::floor(savedCrowns_));
}

void PrestigePanel::Animate(float start, float end) {
  progressTweenSequence_.Complete();
  Show(start);
  const Tween rings = Tween::Sequence(*this);
  const float firstFull = std::floor(start) + 1;
  // A gain that completes no crown bounces once at the start; otherwise the loop below adds a
  // bounce for each full ring.
  if (end < firstFull) Bounce();

  float from = start;
  // From 1.6 to 3.2, the ring fills to 2 in 0.2 s and to 3 in 0.5 s, and the last piece from 3 to
  // 3.2 takes the full 0.5 s.
  for (float full = firstFull; full <= end; from = full++) {
    const Ease ease = full == firstFull ? Ease::InSine : Ease::Linear;
    rings.Append(Fill(from, full, ProgressAnimationTime * (full - from), ease)).AppendCallback([this] { Bounce(); });
  }
  rings.Append(Fill(from, end, ProgressAnimationTime, ProgressAnimationEase));
  progressTweenSequence_ = rings.OnComplete([this, end] { Show(end); });
}

Tween PrestigePanel::Fill(float from, float to, float seconds, Ease ease) {
  const auto apply = [this, from, to](float share) { Show(std::lerp(from, to, share)); };
  return Tween::Float(*this, 0, 1, seconds, apply).SetEase(ease);
}

void PrestigePanel::Bounce() {
  bounceTween_.Kill();
  // A bounce that was cut short leaves the panel enlarged, and the next would start from that
  // size.
  Transform().Scale = {1, 1};
  bounceTween_ =
      Tween::Scale(Object(), BounceSize, BounceAnimationTime).SetEase(BounceAnimationEase).SetLoops(2, LoopType::Yoyo);
}

void PrestigePanel::Show(float crowns) {
  savedCrowns_ = crowns;
  SecurePrefs::SetFloat(Utils::PrefNames::CrownsByLocation(currentLocation_), crowns);
  progressValue_->SetText(ToFixed(std::floor(crowns), 0));
  // At 3.2 crowns the ring is a fifth full, and at exactly 3 it is empty.
  progressBar_->Fill = crowns - std::floor(crowns);
}

}  // namespace Crownspire::UI
