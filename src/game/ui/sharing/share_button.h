#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Crownspire::UI {

/// Shares a picture of the tower or of the city, taken without the interface, with a few words.
class ShareButton : public Component {
 public:
  /// The tower's term takes the score as "{0}".
  explicit ShareButton(std::string shareText) : shareText_(std::move(shareText)) {}
  /// These put the component on `holder`, which must stay active while the interface is hidden, and bind the press.
  static Node ForTower(Node button, GameObject& holder);
  static Node ForCity(Node button, GameObject& holder);

  static std::string GetScreenshootPath();

  /// A press during a capture is ignored.
  void ShareTower();
  void ShareCity();

 private:
  /// What differs between the two kinds of picture.
  struct Subject {
    const char* SharedKey;
    std::string AnalyticsName;
    std::string Text;
    void (*PrepareScreens)();
    void (*RestoreScreens)();
  };

  void Share(Subject subject);
  Routine TakeScreenshoot(Subject subject);

  std::string shareText_;
  RoutineHandle capture_;
};

}  // namespace Crownspire::UI
