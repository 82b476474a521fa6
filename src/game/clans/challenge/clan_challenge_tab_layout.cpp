/*
 * Builds the challenge tab and binds the widgets that change to the members through which the rest
 * of the class fills them. From top to bottom come the progress card, the members' contributions
 * and the two buttons. The widgets for an open and for a completed day are all created here, and
 * ShowProgress later switches between them.
 */
#include "engine/kit/kit.h"
#include "game/clans/challenge/clan_challenge_tab.h"
#include "game/clans/clan_settings.h"
#include "game/clans/widgets/clan_list_row.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

Node ClanChallengeTab::LayoutProgress() {
  // The goal and the complete text share this place, and ShowProgress keeps exactly one of them
  // active.
  const Node goal = Column(
      {
          Value(Styles::Title).Name("Level").AlignText(TextAlign::Left).Bind(levelText_),
          Paragraph("clans.challenge.goal", Styles::Quiet).AlignText(TextAlign::Left).Bind(goalText_),
          Paragraph("clans.challenge.complete", {38, Colors::Green})
              .Name("CompleteText")
              .AlignText(TextAlign::Left)
              .Bind(completeText_),
      },
      0);
  const Node bar = ProgressBar(Colors::Green, 76)
                       .Bind(progressBar_)
                       .Add({Value(Styles::Outlined).Name("TargetHeight").Bind(targetHeightText_)});
  // The arrow and the next bonus form one row, so that hiding nextBonus_ on a completed day
  // removes both and leaves only the current bonus.
  const Node next = Row({Icon("icons/arrow_right", 36).Tint(Colors::Quiet),
                         Value({46, Colors::Green}).Name("NextMod").Bind(nextModText_)},
                        Sizes::SmallGap);
  // Gives both facts the same shape, a caption above a centred row of figures. Both grow, so they
  // share the width of the card.
  const auto fact = [](Node caption, Nodes figures) {
    return Column({caption, Row(figures, Sizes::SmallGap).Justify(Align::Center)}, 0)
        .Padding(Sizes::SmallGap, 16)
        .Fill(Colors::Panel, 26)
        .Grow();
  };
  const Node facts = Row({
      fact(Label("clans.bonus", Styles::Quiet),
           {Icon("icons/coin", 56), Value(Styles::Heading).Name("CurrentMod").Bind(currentModText_),
            next.Bind(nextBonus_)}),
      fact(Value(Styles::Quiet).Bind(timeLeftLabel_),
           {Icon("icons/clock", 56).Bind(clockIcon_),
            Value(Styles::Heading).Name("TimeLeft").Width(230).Bind(timeLeftText_)}),
  });
  return Card({Column({Row({Thumbnail("icons/tower", 176), goal.Grow()}), bar, facts}).Padding(8).Grow()});
}

void ClanChallengeTab::Layout(Node root) {
  // The icon stays, while SetButtons shows either the label or the time beside it. The fixed width
  // keeps the content from shifting as the digits change.
  const Node start = PushButton("StartChallenge", Colors::Orange,
                                {
                                    Icon("icons/tower", 72),
                                    Label("clans.challenge.start", Styles::Button).Bind(startLabel_),
                                    Value(Styles::Button).Name("TimeLeftButton").Width(220).Bind(timeLeftButtonText_),
                                });
  const Node skip =
      PushButton("DontWait", Colors::Green,
                 {
                     Label("clans.challenge.skip", Styles::Button),
                     Icon("icons/gem", 60),
                     Value(Styles::Button, std::to_string(ClanSettings::Get().DontWaitChallengePrice)).Name("Price"),
                 });
  // Start is bound as a Button because it stays visible and is only made unclickable; skip is
  // bound as a GameObject because it is hidden altogether.
  root.Column({
                  LayoutProgress(),
                  RowList("Contributions").Bind(scroller_),
                  Row({
                      start.Grow().Bind(startChallengeButton_).OnClick([this] { StartChallenge(); }),
                      skip.Grow().Bind(dontWaitButton_).OnClick([this] { DontWaitButtonClick(); }),
                  }),
              })
      .Gap(Sizes::Margin);
}

}  // namespace Crownspire::Clans::Ui
