#pragma once

#include "engine/ui/input_field.h"
#include "game/ui/lists/infinity_scroller.h"

namespace Crownspire::Avatars {
struct AvatarData;
}

namespace Crownspire::Tutorials {

class WelcomeTutorial;

/// Where a new player chooses a name and one of the free avatars.
class WelcomeForm : public Component {
 public:
  WelcomeForm(WelcomeTutorial& tutorial, std::string greetingTerm)
      : tutorial_(tutorial), greetingTerm_(std::move(greetingTerm)) {}
  void Layout(Node root);

  void SubmitForm();

 private:
  /// Its first child is the mark of the chosen one.
  static Node AvatarCell(const Avatars::AvatarData& avatar);

  void Start() override;
  void OnEndEdit(const std::string& text);
  void CreateCarousel();
  void Choose(const GameObject& cell);

  WelcomeTutorial& tutorial_;
  std::string greetingTerm_;
  Ref<InputField> playernameInput_;
  Ref<UI::AvatarScroller> avatarScroller_;
  const Avatars::AvatarData* chosen_ = nullptr;
};

}  // namespace Crownspire::Tutorials
