/*
 * Holds what quests of every kind share: their data, and a claim that goes through once.
 */
#include "game/progression/quests/abstract_quest.h"

#include "base/log.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"

namespace Crownspire::Quests {

// Keeps a pointer, so the data must outlive the quest.
void AbstractQuest::Init(const QuestData& questData, bool completed) {
  Data = &questData;
  Completed = completed;
}

void AbstractQuest::Finish() {
  if (Completed || !CanFinish()) return Log::Error("Can't finish quest: {}", Data->LocalizedText());
  // Set before the event, because QuestSystem picks the active quests anew while handling it and
  // must skip this one.
  Completed = true;
  Utils::TriggerEvent(Events::QuestCompleteEvent{this});
}

}  // namespace Crownspire::Quests
