/*
 * Fills a fixed set of rows from the quest system's active list and fills them again on a
 * QuestCompleteEvent while the popup is active. Between those events each row polls its own quest
 * every frame, so the mark and the button follow progress by themselves.
 */
#include "game/progression/quests/quests_popup.h"

#include "engine/kit/kit.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/progression/reward_flight.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

void QuestRow::SetQuest(Quests::AbstractQuest& quest) {
  quest_ = &quest;
  Object().SetName("Quest_" + quest.Data->SystemName);
  icon_->SetSprite(Sprite::Named(quest.Data->Icon));
  questText_->SetTerm(quest.Data->Text);
  reward_->SetValue(std::to_string(quest.Data->GemsReward), Enums::Currency::Gems, false);
  Refresh();
}

// The flight reads its amount and start point from the row before Finish, since a later UpdateView
// may give this row another quest.
void QuestRow::FinishQuest() {
  if (!quest_ || !quest_->CanFinish()) return;
  FlyRewardGems(quest_->Data->GemsReward, *reward_->Icon);
  quest_->Finish();
}

void QuestRow::Refresh() {
  const bool finished = quest_ && quest_->CanFinish();
  canFinishMark_->Object().SetActive(finished);
  claimButton_->SetInteractable(finished);
}

void QuestsPopup::OnEnable() {
  Utils::ListenWhileActive<Events::QuestCompleteEvent>(this, &QuestsPopup::UpdateView);
  UpdateView();
}

void QuestsPopup::UpdateView() {
  const std::vector<Quests::AbstractQuest*>& active = Quests::QuestSystem::Instance()->ActiveQuests();
  allCompletedPanel_->SetActive(active.empty());
  questsPanel_->SetActive(!active.empty());
  // With two active quests, rows 0 and 1 are filled and the others switched off. Quests beyond the
  // last row are not shown.
  for (std::size_t index = 0; index < questRows_.size(); ++index) {
    const bool used = index < active.size();
    if (used) questRows_[index]->SetQuest(*active[index]);
    questRows_[index]->Object().SetActive(used);
  }
}

}  // namespace Crownspire::UI
