/*
 * Builds a one-sentence tutorial whose button fades the panel out and then destroys its object,
 * and puts a number into that sentence for the passive variant.
 */
#include "game/progression/tutorials/simple_tutorial.h"

#include "engine/locale/localization.h"
#include "game/foundation/tween_helper.h"
#include "game/progression/tutorials/tutorial_parts.h"

namespace Crownspire::Tutorials {

void TutorialPopup::Start() {
  if (showOnStart_) Show();
}

void TutorialPopup::Show() {
  Utils::TweenHelper::FadeIn(Object().GetOrAddComponent<CanvasGroup>());
}

void TutorialPopup::Hide() {
  CanvasGroup& group = Object().GetOrAddComponent<CanvasGroup>();
  // Turned off before the fade starts, so that a second press meanwhile can't begin another
  // fade-out.
  group.Interactable = false;
  Utils::TweenHelper::FadeOut(group).OnComplete([this] { Object().Destroy(); });
}

void SimpleTutorial::Layout(Node root) {
  auto& popup = root.Object().AddComponent<TutorialPopup>(true);
  root.Fill(Colors::Dim)
      .Add({Speech(Stand::Middle, Line("Tooltip"), {NextButton("tutorial.got_it", [&popup] { popup.Hide(); })})
                .Bind(tooltipText_)});
}

void PassiveTutorial::SetValue(std::string_view seconds) {
  // Starts from the localized line, not from the shown text, so a repeated call still finds the
  // placeholder to replace.
  tooltipText_->SetText(Strings::Replace(Localization::Get(Line("Tooltip")), ReplaceStr, seconds));
}

}  // namespace Crownspire::Tutorials
