#pragma once

#include "engine/core/component.h"
#include "game/progression/quests/quest_list.h"

namespace Crownspire::Quests {

/// A task that pays gems once.
class AbstractQuest : public Component {
 public:
  const QuestData* Data = nullptr;
  bool Completed = false;

  virtual void Init(const QuestData& questData, bool completed);
  /// Whether it may be offered now.
  virtual bool Unlocked() const { return true; }
  /// Whether the task is done.
  virtual bool CanFinish() const = 0;

  /// Claims the reward.
  void Finish();
};

}  // namespace Crownspire::Quests
