/*
 * Builds three side buttons, each of which lays itself out in Layout and keeps references to the
 * parts it changes later. The clans button either opens the clans or shows a tooltip, as decided
 * at each tap. The free wonder button redraws its bar when it is enabled and at each CoinsChanged
 * event. The x2 button runs a chain of tweens in which each finished shake saves a time and starts
 * the next, so the pause between shakes outlasts the screen.
 */
#include "game/city_screen/side_buttons/side_buttons.h"

#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/location_ui_system.h"
#include "game/city_screen/overlays/progress_bar.h"
#include "game/city_screen/side_buttons/crowns_tooltips.h"
#include "game/city_screen/side_buttons/location_side_buttons.h"
#include "game/clans/clans_service.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/tween_helper.h"
#include "game/ui/buttons/tooltip_button.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Buttons::TooltipButton;
namespace PrefNames = Utils::PrefNames;

// One button's width plus a gap, so that a tooltip anchored to either side of a button starts
// clear of it.
constexpr float TooltipDistance = SideButtonSize + Sizes::Gap;
constexpr float ClansTooltipDrop = 22;

}  // namespace

void ClansSideButton::Layout(Node root) {
  // Bind fills this on the next line, which has to come before TooltipButton receives it.
  Ref<CanvasGroup> group;
  const Node tooltip = Make<ClanMinPrestigeTooltip>("ClansTooltip").Bind(group).Hidden();
  root.Size(SideButtonSize).With<TooltipButton>(group).Bind(minPrestigeRequiredTooltipButton_);
  root.Add({
      IconButton("ClansButton", "icons/clan", Colors::Violet, SideButtonSize).OnClick([this] { OnTap(); }),
      // Low enough to stay clear of the city's name, which stands level with this button.
      tooltip.Anchor(At::Right).Offset(-TooltipDistance, -ClansTooltipDrop).OnClick([this] {
        // A tap on the tooltip itself closes it.
        minPrestigeRequiredTooltipButton_->HideTooltip();
      }),
  });
}

void ClansSideButton::OnTap() {
  Clans::ClansService::CanUseGroups() ? LocationSideButtons::ShowClansClick()
                                      : minPrestigeRequiredTooltipButton_->ShowTooltip();
}

void FreeWondersSideButton::Layout(Node root) {
  const Node tooltip = Make<FreeWondersTooltip>("FreeWondersTooltip").Bind(tooltipGroup_);
  root.Size(SideButtonSize)
      .Add({
          TooltipButton::On(IconButton("FreeWondersButton", "icons/wonder", Colors::Violet, SideButtonSize), tooltip),
          Make<UI::ProgressBar>("FreeWondersProgress")
              .Size(SideButtonSize - 16, 28)
              .Anchor(At::Bottom)
              .Offset(0, -6)
              .Bind(progressBar_),
          tooltip.Anchor(At::Left).Offset(TooltipDistance, 4),
      });
}

void FreeWondersSideButton::OnEnable() {
  // Coin changes are heard only from here on, so the Redraw below catches up with whatever changed
  // before.
  Utils::ListenWhileActive<Events::CoinsChanged>(this, &FreeWondersSideButton::Redraw);
  Redraw();
}

void FreeWondersSideButton::OnDisable() {
  Utils::TweenHelper::FadeOut(*tooltipGroup_, true);
}

void FreeWondersSideButton::Redraw() {
  const Utils::ScoreSystem& score = *Utils::ScoreSystem::Instance();
  const int previous = score.PrevFreeWonderPrestige();
  // At least 1, since it divides below: with both thresholds at 300 the span is 1 and not 0.
  const int span = std::max(score.NextFreeWonderPrestige() - previous, 1);
  progressBar_->SetPercent(static_cast<float>((score.AllCrowns() - previous) / span * 100));
}

void X2GuySideButton::Layout(Node root) {
  // The phone overlaps the button, so it passes input on and a tap on it still counts for the
  // button.
  const Node phone = Node()
                         .Size(50, 70)
                         .Fill(Colors::Ink, 12)
                         .Add({Node().Size(38, 54).Fill(Colors::Blue, 6), Icon("icons/play", 28)});
  root.Size(SideButtonSize)
      .Add({
          IconButton("X2VideoButton", "icons/x2", Colors::Green, SideButtonSize).OnClick([] {
            LocationUiSystem::Instance()->ShowX2VideoPanel();
          }),
          phone.Name("Phone").Offset(-54, -42).PassInput().Bind(phone_),
      });
}

void X2GuySideButton::OnEnable() {
  if (SecurePrefs::GetBool(PrefNames::X2TweenPaused)) return;
  // A saved time that can't be parsed falls back to a default DateTime instead of failing. While
  // the saved time is still ahead, this enabling starts no shake.
  if (Time::UtcNow() > DateTime::Parse(SecurePrefs::GetString(PrefNames::X2TweenDelayed)).value_or(DateTime()))
    Shake(0);
}

void X2GuySideButton::OnDisable() {
  tween_.Kill();
  // A shake that is cut short would leave the phone tilted.
  phone_->Transform().Rotation = 0;
}

void X2GuySideButton::Shake(float delay) {
  constexpr float Pause = 0.3f;
  tween_ = Tween::PunchRotation(*phone_, PunchForce, AnimationTime, Vibrato, Elastify);
  tween_.SetEase(Ease::Linear).SetLoops(LoopsCount).SetDelay(delay + Pause).OnComplete([this] {
    // Saved before the next wait begins, so that closing and reopening the screen within DelaySec
    // doesn't bring the shake back early.
    SecurePrefs::SetString(PrefNames::X2TweenDelayed, (Time::UtcNow() + TimeSpan::FromSeconds(DelaySec)).ToString());
    Shake(DelaySec);
  });
}

}  // namespace Crownspire::UI
