/*
 * Builds the node tree of a building's card. MakeParts creates the pieces common to both shapes
 * and binds them to the panel's fields, and Layout then sets them in a wide row or a tall column.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/buildings/building_panel.h"
#include "game/city_screen/overlays/progress_bar.h"

namespace Crownspire::UI::LocationTabs {

using namespace Kit;

BuildingPanel::Parts BuildingPanel::MakeParts(float textSize) {
  // The description and the progress bar share one column, and so do the two figure panels.
  // BuildingPanel::Show switches them so that one of the first pair and at most one of the second
  // is active.
  return {
      .Picture = Node().Fill(Colors::Sky, 26).Add({Picture("").Bind(icon_).Stretch().Margin(12)}),
      .Level = Row({Value({30, Colors::White}).Name("Level").Bind(levelValueText_).Grow()})
                   .Padding(18, 0)
                   .Height(48)
                   .Fill(Colors::Blue, Sizes::Round),
      .Title = Value({textSize * 1.35f, Colors::Ink}).Name("Title").Bind(title_).AlignText(TextAlign::Left),
      .Status = Column({
          Value({textSize * 0.95f, Colors::Quiet})
              .Name("Description")
              .Bind(Description)
              .Wrap()
              .AlignText(TextAlign::Left),
          Make<UI::ProgressBar>("UpgradeProgress").Bind(UpgradeProgressBar),
      }),
      .Figures = Column({Make<ModifiersPanel>("Modifiers", textSize).Bind(modifiersPanel_),
                         Make<PassiveIncomeStatsPanel>("Passive", textSize).Bind(passivePanel_)}),
  };
}

void BuildingPanel::Layout(Node root) {
  // Comes first because it binds the fields, among them Description, which the tall shape uses
  // below.
  const Parts parts = MakeParts(32);
  const Node button = Make<BuildingPanelButton>("Action").Bind(UpgradeButton);
  if (shape_ == Shape::Wide) {
    root.Row({
        // Across the picture's foot, where a longer word shrinks rather than stick out.
        parts.Picture.Size(210).Add({parts.Level.Justify(Align::Center).Padding(8, 0).Dock(At::Bottom).Margin(8)}),
        Column({parts.Title, parts.Status, parts.Figures}, 6).Grow(),
        button.Width(290),
    });
    root.Gap(Sizes::Gap).Height(250);
  } else {
    // A fixed slot for the status, so that switching between description and bar doesn't move the
    // rest of the card.
    constexpr float ThreeLines = 118;
    root.Column({
        parts.Picture.Grow().Add({parts.Level.Anchor(At::TopLeft).Offset(-6, 6)}),
        parts.Title,
        parts.Status.Height(ThreeLines).Justify(Align::Center),
        parts.Figures.Height(96).Justify(Align::Center),
        button,
    });
    Description->Transform().SetHeight(ThreeLines);
    // The tab computes the gaps of its row from this same constant, so the card's real width has
    // to match it.
    root.Gap(8).Width(TallWidth);
  }
  root.Padding(20).Fill(Colors::White, Sizes::CardRadius).Lip(Colors::Shade, 8);
}

}  // namespace Crownspire::UI::LocationTabs
