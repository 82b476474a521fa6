/*
 * Builds the quests from the shipped list and keeps a short selection of them on offer. The
 * selection is made after a load and again after each completion event, not when a quest becomes
 * unlocked in between.
 */
#include "game/progression/quests/quest_system.h"

#include <algorithm>

#include "base/log.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/progression/quests/quest_kinds.h"

namespace Crownspire::Quests {

void QuestSystem::OnEnable() {
  Utils::ListenWhileActive<Events::QuestCompleteEvent>(this, &QuestSystem::SelectActiveQuests);
}

void QuestSystem::Init(const std::vector<std::string>& completedQuests) {
  // Both lists hold plain pointers to the children's components, so they are emptied before the
  // children are destroyed.
  activeQuests_.clear();
  allQuests_.clear();
  Object().DestroyChildrenNow();

  const auto kinds = QuestKinds();
  for (const QuestData& data : QuestList::Shipped().Quests) {
    if (AbstractQuest* quest = kinds.Create(data.TargetScript, Object())) {
      allQuests_.push_back(quest);
      // Init must precede the selection below, because Unlocked may read the data. A saved name
      // that is no longer in the list is simply not matched.
      quest->Init(data, std::ranges::count(completedQuests, data.SystemName) > 0);
    } else {
      Log::Error("{} is not a quest", data.TargetScript);
    }
  }
  SelectActiveQuests();
}

// List order decides. If the first of five quests is completed and the third locked, the second,
// fourth and fifth are chosen.
void QuestSystem::SelectActiveQuests() {
  activeQuests_.clear();
  for (AbstractQuest* quest : allQuests_) {
    if (!quest->Completed && quest->Unlocked()) activeQuests_.push_back(quest);
    if (std::ssize(activeQuests_) == ActiveQuestsCount) break;
  }
}

// Asked afresh at each call, so the count, from 0 to 3, can change without a new selection.
int QuestSystem::GetCanFinishCount() const {
  return static_cast<int>(std::ranges::count_if(activeQuests_, &AbstractQuest::CanFinish));
}

}  // namespace Crownspire::Quests
