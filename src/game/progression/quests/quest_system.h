#pragma once

#include "game/foundation/persistent_singleton.h"
#include "game/progression/quests/abstract_quest.h"

namespace Crownspire::Quests {

/// Owns one live quest for each entry of the list, and picks the few that are on offer.
class QuestSystem : public Utils::PersistentSingleton<QuestSystem> {
 public:
  static constexpr int ActiveQuestsCount = 3;

  void Init(const std::vector<std::string>& completedQuests);

  const std::vector<AbstractQuest*>& AllQuests() const { return allQuests_; }
  /// The first open and unlocked ones, as they stood at the load or at the last completion.
  const std::vector<AbstractQuest*>& ActiveQuests() const { return activeQuests_; }
  int GetCanFinishCount() const;

 private:
  void OnEnable() override;
  void SelectActiveQuests();

  std::vector<AbstractQuest*> allQuests_;
  std::vector<AbstractQuest*> activeQuests_;
};

}  // namespace Crownspire::Quests
