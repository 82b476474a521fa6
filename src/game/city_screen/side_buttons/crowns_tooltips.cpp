/*
 * Draws a bubble with a sentence and a number of crowns, where each subclass supplies the number
 * through Crowns() and its sentence and time through the constructor.
 */
#include "game/city_screen/side_buttons/crowns_tooltips.h"

#include "engine/kit/kit.h"
#include "game/clans/clan_settings.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/other_settings.h"
#include "game/ui/widgets/auto_hide.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

void CrownsTooltip::Layout(Node root) {
  root.Row({Kit::Paragraph(term_, {34, Colors::Ink}).AlignText(TextAlign::Left).Grow(),
            Make<CurrencyGroup>("Crowns", Enums::Currency::Crowns, Styles::Heading).Bind(count_)})
      .Gap(Sizes::Gap)
      .Padding(Sizes::Margin, 20)
      .Width(620)
      .Fill(Colors::White, Sizes::CardRadius)
      .Lip(Colors::Shade, 8);
  // The wonder and clan bubbles pass 4 seconds and get the timer; the leaderboard's passes 0 and
  // goes without.
  if (hideAfterSec_ > 0) root.With<AutoHide>(hideAfterSec_);
}

void CrownsTooltip::OnEnable() {
  // The number is read at each opening, so a threshold that has moved since, such as the next free
  // wonder's, shows correctly the next time.
  count_->Count->SetText(std::to_string(Crowns()));
}

int FreeWondersTooltip::Crowns() const {
  return Utils::ScoreSystem::Instance()->NextFreeWonderPrestige();
}

int ClanMinPrestigeTooltip::Crowns() const {
  return Clans::ClanSettings::Get().MinPrestigeForClans;
}

int LeaderboardTooltip::Crowns() const {
  return Utils::OtherSettings::Get().PrestigeForRating;
}

}  // namespace Crownspire::UI
