/*
 * Applies each panel's set of positions, widths, insets and scales through a Writer, which picks
 * one number from a pair. The first number is for a plain screen and the second for one with a
 * notch. Targets and most pairs are fields filled in by whoever builds the panel; a few adapters
 * carry their numbers here.
 */
#include "game/ui/notch/phone_x_adapters.h"

#include "engine/ui/text.h"

namespace Crownspire::UI::iPhoneX {

void PhoneXPos::Apply(const Writer& set) {
  set.X(Target, PosX);
}

void PhoneXWidthChange::Apply(const Writer& set) {
  set.Width(Target, Width);
}

void PhoneXCustom::Apply(const Writer& set) {
  // The shorter list sets the count: with three Rects and two Values the third rectangle is
  // untouched, and spare Values are ignored.
  for (std::size_t i = 0; i < std::min(Rects.size(), Values.size()); ++i) {
    set.X(Rects[i], Values[i].Pos);
    set.Width(Rects[i], Values[i].Width);
  }
}

void PhoneXMenuTitle::Apply(const Writer& set) {
  // With a notch the title is 110 high instead of 160 and sits 25 lower, as negative Y is down.
  set.Height(&Object(), {160, 110});
  set.Y(&Object(), {0, -25});
}

void PhoneXFacebookPanel::Apply(const Writer& set) {
  set.Width(ConnectBtn, ConnectBtnWidth);
  set.X(ConnectBtn, ConnectBtnX);
  set.Width(Tooltip, TooltipWidth);
  set.X(Tooltip, TooltipX);
}

void PhoneXAchievement::Apply(const Writer& set) {
  set.RightInset(Title, TitleInset);
  set.Width(Button, ButtonWidth);
}

void PhoneXImprovement::Apply(const Writer& set) {
  // Both texts share TitleWidth, which is used as an inset from the right edge, so a larger value
  // makes them narrower.
  set.RightInset(TitleText, TitleWidth);
  set.RightInset(DescText, TitleWidth);
  set.Width(Button, ButtonWidth);
}

void PhoneXLeaderboardRow::Apply(const Writer& set) {
  set.X(PlaceText, PlacePos);
  set.X(AvatarImage, AvatarPos);
  set.X(FlagImage, FlagPos);
  set.X(NameText, NamePos);
  set.X(ScoreText, ScorePos);
  set.X(CrownIcon, CrownPos);
  set.Width(PlaceText, PlaceWidth);
  // NameWidth is a right inset too, unlike the other two widths here.
  set.RightInset(NameText, NameWidth);
  set.Width(ScoreText, ScoreWidth);
}

void PhoneXClanUserRow::Apply(const Writer& set) {
  // Read once so that score and prestige keep the same size: 48, or 42 with a notch.
  const float fontSize = set.Of({48, 42});
  // The shared columns are placed by the base row first; only what a clan row adds follows.
  PhoneXLeaderboardRow::Apply(set);
  set.Width(FlagImage, FlagWidth);
  ScoreText->GetComponent<Text>()->SetSize(fontSize);
  // Prestige is optional, so all that every row needs is done before this return. ScoreText, by
  // contrast, must be set and have a Text.
  if (!PrestigeText) return;
  set.X(PrestigeText, PrestigePos);
  set.Width(PrestigeText, PrestigeWidth);
  PrestigeText->GetComponent<Text>()->SetSize(fontSize);
}

void PhoneXLeaderboardTabs::Apply(const Writer& set) {
  set.Width(MainRect, MainRectWidth);
  for (const Part& button : Buttons) set.Width(button, ButtonWidth);
}

void PhoneXLocationTop::Apply(const Writer& set) {
  set.Y(Coins, CoinsY);
  set.Y(X2Icon, X2PosY);
  // One value gives both sides, so the buttons stay square: 100 by 100, or 80 by 80 with the
  // default numbers and a notch.
  for (const Part& button : {LeadersBtn, AchievBtn}) {
    set.Width(button, BtnSize);
    set.Height(button, BtnSize);
  }
  set.X(LeadersBtn, LeadersX);
  set.X(AchievBtn, AchievX);
}

void PhoneXProfileTab::Apply(const Writer& set) {
  set.Scale(AvatarSelect, AvatarScale);
  set.X(AvatarSelect, AvatarX);
  // Both blocks get the same scale and X, which keeps them lined up.
  for (const Part& stats : {StatsTop, StatsBot}) {
    set.Scale(stats, StatsScale);
    set.X(stats, StatsX);
  }
}

void PhoneXCustomTooltip::Apply(const Writer& set) {
  set.X(Guy, GuyPosX);
  set.Width(Text, TextWidth);
  set.X(Text, TextPosX);
}

void PhoneXPassivePopup::Apply(const Writer& set) {
  set.X(Guy, GuyPosX);
  // The title takes the pair named for text; BottomText has its own.
  set.Width(Title, TextWidth);
  set.X(Title, TextPosX);
  set.X(Currency, CurrencyPosition);
  set.Width(LeftBtn, ButtonWidth);
  set.Width(RightBtn, ButtonWidth);
  set.X(LeftBtn, LeftButtonPosX);
  set.X(RightBtn, RightButtonPosX);
  set.X(BottomText, BottomTextPosition);
  set.Width(BottomText, BottomTextWidth);
}

void PhoneXRatePopup::Apply(const Writer& set) {
  // With a notch the figure moves 75 towards the centre, from -425 to -350, and the text gives up
  // 120 of its width.
  set.X(Guy, {-425, -350});
  set.Width(Text, {800, 680});
  set.X(Text, {125, 115});
  for (const Part& button : {LeftButton, RightButton}) set.Width(button, {360, 320});
  set.X(LeftButton, {-95, -65});
  set.X(RightButton, {165, 135});
}

void PhoneXWorkersPopup::Apply(const Writer& set) {
  // Equal widths and opposite offsets keep the halves mirrored; a notch narrows each by 20 and
  // cuts the offset from 40 to 10.
  for (const Part& panel : {LeftPanel, RightPanel}) set.Width(panel, {470, 450});
  set.X(LeftPanel, {-40, -10});
  set.X(RightPanel, {40, 10});
}

}  // namespace Crownspire::UI::iPhoneX
