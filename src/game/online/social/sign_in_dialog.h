#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/node.h"
#include "services/social/sign_in_host.h"

namespace Crownspire {
class Button;
class InputField;
class Text;
}  // namespace Crownspire

namespace Crownspire::Cloud {

/// The hint's term for a refusal, with what fills it in. A wait is told in seconds, minutes or hours, as fits.
struct ProblemWords {
  std::string_view Term;
  std::vector<std::string> Values;
};
ProblemWords WordsOf(Services::SignInProblem problem, int waitSeconds);

/// Asks for the name and the passphrase of the local sign-in.
class SignInDialog : public Component {
 public:
  explicit SignInDialog(Services::SignInHost::Answers answers) : answers_(std::move(answers)) {}
  void Layout(Node root);

  /// Also lets the player try again.
  void ShowProblem(Services::SignInProblem problem, int waitSeconds);

 private:
  void Awake() override;
  void Submit();
  void Cancel() const;
  void SetWaiting(bool waiting);

  Services::SignInHost::Answers answers_;
  Ref<InputField> name_;
  Ref<InputField> passphrase_;
  Ref<Text> hint_;
  Ref<Button> submit_;
  Ref<GameObject> spinner_;
};

}  // namespace Crownspire::Cloud
