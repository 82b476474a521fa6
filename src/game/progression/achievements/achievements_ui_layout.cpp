/*
 * Lays out the achievements window, its rows and their stars. Icon and title are set once from the
 * achievement's data, while the bound widgets are those that Refresh writes to later. The window
 * itself starts with an empty column, bound to rows_, which Start fills.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/location_ui_system.h"
#include "game/progression/achievements/abstract_achievement.h"
#include "game/progression/achievements/achievements_ui.h"
#include "game/progression/claim_button.h"

namespace Crownspire::UI {

using namespace Kit;

void StarsPanel::Layout(Node root) {
  root.Row({}).Gap(6);
  // Taken by reference, so that Bind fills the slots of icons_ and not a copy. The constructor has
  // already sized the list to the number of levels.
  for (Ref<Image>& icon : icons_) root.Add({Icon("icons/star", 46).Bind(icon)});
}

void AchievementRow::Layout(Node root) {
  const Achievements::AchievementData& data = *achievement_->Data;
  const Node progress = ProgressBar(Colors::Gold, 48).Bind(progressBar_);
  // Refresh shows either this medal or the claim button. Both have the same width, so the card
  // keeps its shape when the last level is claimed.
  const Node finished = Row({Icon("icons/medal_gold", 130)}).Name("Finished").Justify(Align::Center);

  root.Column({Card({
      ClaimableGlow().Bind(background_),
      Thumbnail(data.Icon, 176),
      Column(
          {
              Label(data.NameTerm, Styles::Body).Name("Title").AlignText(TextAlign::Left),
              Make<StarsPanel>("Stars", achievement_->LevelCount()).Bind(stars_),
              progress.Add({Value({32, Colors::Ink}).Name("Progress").Bind(progressText_)}),
          },
          8)
          .Grow(),
      ClaimButton().Bind(completeButton_).Bind(rewardText_).OnClick([this] { ActivateAchievement(); }),
      finished.Width(ClaimButtonWidth).Bind(finishedMark_),
  })});
}

void AchievementsUi::Layout(Node root) {
  WindowFrame(root, Label("achievements.title", Styles::Title), [] { LocationUiSystem::Instance()->ClosePopup(); },
              {Scroll(Column({}).Padding({.Bottom = Sizes::SmallGap}).Bind(rows_)).Grow()});
}

}  // namespace Crownspire::UI
