#pragma once

#include "game/progression/quests/quest_system.h"
#include "game/ui/widgets/count_badge.h"

namespace Crownspire::UI {

/// Counts the active quests whose reward waits to be collected.
class QuestsCountPanel : public CountBadge {
  void Update() override { SetCount(Quests::QuestSystem::Instance()->GetCanFinishCount()); }
};

}  // namespace Crownspire::UI
