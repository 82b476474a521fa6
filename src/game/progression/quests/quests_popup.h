#pragma once

#include <array>

#include "engine/ui/node.h"
#include "game/progression/quests/quest_system.h"

namespace Crownspire {
class Box;
class Button;
class Image;
class Text;
}  // namespace Crownspire

namespace Crownspire::UI {

class CurrencyGroup;

/// One active quest, whose button turns green once the task is done.
class QuestRow : public Component {
 public:
  void Layout(Node root);

  void SetQuest(Quests::AbstractQuest& quest);
  void FinishQuest();

 private:
  void Update() override { Refresh(); }
  void Refresh();

  Ref<Quests::AbstractQuest> quest_;
  Ref<Box> canFinishMark_;
  Ref<Image> icon_;
  Ref<Text> questText_;
  Ref<CurrencyGroup> reward_;
  Ref<Button> claimButton_;
};

/// The city's popup of the quests that are on offer.
class QuestsPopup : public Component {
 public:
  void Layout(Node root);

  void UpdateView();

 private:
  void OnEnable() override;

  Ref<GameObject> allCompletedPanel_;
  Ref<GameObject> questsPanel_;
  std::array<Ref<QuestRow>, Quests::QuestSystem::ActiveQuestsCount> questRows_;
};

}  // namespace Crownspire::UI
