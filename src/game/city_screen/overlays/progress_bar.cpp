/*
 * Draws the progress and the remaining time of an upgrade. UpdateView reads both from the
 * building's upgrade component and hands them to SetPercent and SetTimeLeft, which can also be
 * called directly when no building is set. OverlayProgressBar builds on this by calling the base
 * Layout and UpdateView first and then adding a disc with one of two icons.
 */
#include "game/city_screen/overlays/progress_bar.h"

#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/foundation/time_helper.h"

namespace Crownspire::UI {
namespace {

constexpr Color DarkGreen = Color::Hex(0x27a045);
constexpr Color LightGreen = Color::Hex(0x55d95f);
constexpr Color TrackColor = Colors::Ink.WithAlpha(0.85f);
constexpr Color FreeZoneColor = Color::Hex(0x3e7a63);

}  // namespace

void ProgressBar::Layout(Node root) {
  using namespace Kit;
  constexpr TextStyle Figures{30, Colors::White, Colors::Ink, 4};
  root.Height(52).With<Bar>().Bind(bar_).Add({
      Row({Label("building_card.ready_in", Figures).Bind(timeLeftLabel_).Hidden(),
           Value(Figures).Name("TimeLeft").Bind(timeLeftText_)},
          Sizes::SmallGap)
          .Justify(Align::Center)
          .Stretch(),
  });
  bar_->TrackColor = TrackColor;
  bar_->ZoneColor = FreeZoneColor;
}

void ProgressBar::ShowLabel(bool shown) {
  timeLeftLabel_->SetActive(shown);
}

void ProgressBar::SetPercent(float percent, float cutPercent) {
  bar_->Fill = percent / 100;
  // The fill turns light on reaching the mark: with cutPercent at 80, 79 is dark and 80 is light.
  // The default of 0 makes it light throughout.
  bar_->SetColor(percent >= cutPercent ? LightGreen : DarkGreen);
  // Where finishing is free, the track is tinted up to its end.
  const bool hasMark = cutPercent > 0 && cutPercent < 100;
  // A mark at 80 starts the zone at 0.8 of the track, while 1 starts it at the very end and so
  // leaves nothing tinted.
  bar_->ZoneFrom = hasMark ? cutPercent / 100 : 1;
}

void ProgressBar::SetTimeLeft(int seconds) {
  // A time that has run below zero is shown as zero.
  timeLeftText_->SetText(Utils::TimeHelper::FormatTime(std::max(seconds, 0)));
}

void ProgressBar::UpdateView(Locations::UserBuilding& building) {
  const Locations::BuildingUpgrading& upgrade = *building.UpgradeComponent();
  // Without an upgrade there is nothing to finish, and so no free part to mark.
  if (!upgrade.UpgradeInProgress) {
    SetPercent(100, 0);
    return SetTimeLeft(0);
  }
  SetPercent(upgrade.ProgressPercent(), upgrade.Gems0Percent());
  // The last fraction of a second still counts as a whole one, so 0.2 s is shown as 1.
  SetTimeLeft(ToInt(std::ceil(upgrade.TimeLeft())));
}

void OverlayProgressBar::Layout(Node root) {
  // The base call can't be left out: it binds the bar and the texts that ProgressBar::UpdateView
  // writes to.
  ProgressBar::Layout(root);
  const Node disc = Node().Size(68).Fill(Colors::White, Sizes::Round).Anchor(At::Left).Offset(-48, 0);
  disc.Add({Kit::Icon("icons/hammer", 50).Bind(hummerIcon_), Kit::Icon("icons/upgrade", 46).Bind(upgradeIcon_)});
  root.Width(200).PassInput().Add({disc});
}

void OverlayProgressBar::UpdateView(Locations::UserBuilding& building) {
  ProgressBar::UpdateView(building);
  // Level 0 means that the first construction isn't finished, so the hammer shows; from level 1 on
  // it is the arrow.
  const bool isBuilt = building.UpgradeComponent()->Level > 0;
  hummerIcon_->SetActive(!isBuilt);
  upgradeIcon_->SetActive(isBuilt);
}

}  // namespace Crownspire::UI
