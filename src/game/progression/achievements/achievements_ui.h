#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"

namespace Crownspire {
class Bar;
class Box;
class Button;
class Image;
class Text;
}  // namespace Crownspire
namespace Crownspire::Achievements {
class AbstractAchievement;
}

namespace Crownspire::UI {

class CurrencyGroup;

/// One star for each level, lit for those that are claimed.
class StarsPanel : public Component {
 public:
  explicit StarsPanel(int levels) : icons_(levels) {}
  void Layout(Node root);

  void SetValue(int value);

 private:
  std::vector<Ref<Image>> icons_;
};

/// One achievement with its progress and its claim button. It follows the achievement in every frame.
class AchievementRow : public Component {
 public:
  explicit AchievementRow(Ref<Achievements::AbstractAchievement> achievement) : achievement_(std::move(achievement)) {}
  void Layout(Node root);

  void ActivateAchievement();

 private:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  void Refresh();

  Ref<Achievements::AbstractAchievement> achievement_;
  /// Shows only while a level can be claimed.
  Ref<Box> background_;
  Ref<Bar> progressBar_;
  Ref<Text> progressText_;
  Ref<StarsPanel> stars_;
  Ref<CurrencyGroup> rewardText_;
  Ref<Button> completeButton_;
  Ref<GameObject> finishedMark_;
};

/// The city's achievements window.
class AchievementsUi : public SceneSingleton<AchievementsUi> {
 public:
  void Layout(Node root);

 private:
  /// The rows are built when it is first opened.
  void Start() override;

  Ref<GameObject> rows_;
};

}  // namespace Crownspire::UI
