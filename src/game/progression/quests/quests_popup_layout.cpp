/*
 * Builds the node trees of the quest row and its popup, and binds the nodes that QuestRow and
 * QuestsPopup later fill and toggle.
 */
#include "engine/kit/kit.h"
#include "game/city_screen/location_ui_system.h"
#include "game/progression/claim_button.h"
#include "game/progression/quests/quests_popup.h"

namespace Crownspire::UI {

using namespace Kit;

void QuestRow::Layout(Node root) {
  root.Column({Card({
      ClaimableGlow().Bind(canFinishMark_),
      Thumbnail("", 170).Bind(icon_),
      Value(Styles::Body).Name("Task").Wrap().AlignText(TextAlign::Left).Grow().Bind(questText_),
      ClaimButton().Bind(claimButton_).Bind(reward_).OnClick([this] { FinishQuest(); }),
  })});
}

void QuestsPopup::Layout(Node root) {
  const Node list = Column({}).Name("Quests");
  // Each slot of questRows_ gets its row here, so UpdateView can dereference them all and never
  // creates one.
  for (Ref<QuestRow>& row : questRows_) list.Add({Make<QuestRow>("Quest").Bind(row)});
  const Node allCompleted = Column({
      Showcase(Icon("icons/trophy", 240), 380).AlignSelf(Align::Center),
      Paragraph("quests.all_done"),
  });

  // Both panels sit in the frame together, and UpdateView leaves just one of them active.
  PopupFrame(root, "quests.title", [] { LocationUiSystem::Instance()->ClosePopup(); },
             {list.Bind(questsPanel_), allCompleted.Name("AllCompleted").Bind(allCompletedPanel_)})
      .Width(960)
      .Padding(Sizes::Margin, 48);
}

}  // namespace Crownspire::UI
