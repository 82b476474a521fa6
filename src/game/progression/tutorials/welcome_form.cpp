/*
 * Fills the welcome form with a default name and the free avatars, and keeps the marked cell and
 * chosen_ in step as the player taps or scrolls. Submitting moves the tutorial on and announces
 * both choices as events.
 */
#include "game/progression/tutorials/welcome_form.h"

#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/typed_text.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/progression/tutorials/welcome_tutorial.h"

namespace Crownspire::Tutorials {

using Avatars::AvatarList;

void WelcomeForm::Start() {
  playernameInput_->EditEnded.Connect(this, [this](const std::string& text) { OnEndEdit(text); });
  // The default name goes through the same cleaning and length limit as a typed one.
  OnEndEdit(Utils::OtherSettings::Get().DefaultDisplayName());

  CreateCarousel();
  // Takes its cells from the children, so CreateCarousel has to run first.
  avatarScroller_->InitFromChildrens();
  // Connected before the first selection, so that a change reported by it already reaches Choose.
  avatarScroller_->OnScrollChanged.Connect(this, [this](int) { Choose(avatarScroller_->GetSelected()); });
  avatarScroller_->SetSelected(0);
}

void WelcomeForm::OnEndEdit(const std::string& text) {
  playernameInput_->SetText(Utils::CleanTypedName(text, playernameInput_->Options.MaxLength));
}

void WelcomeForm::CreateCarousel() {
  for (const Avatars::AvatarData& avatar : AvatarList::Free().Avatars) {
    const Node cell = AvatarCell(avatar).In(*avatarScroller_->Content);
    cell.OnClick([this, cell] {
      Choose(cell);
      avatarScroller_->MoveToCenter([cell](const GameObject& node) { return cell.Object().IsInside(node); });
    });
  }
}

void WelcomeForm::Choose(const GameObject& cell) {
  // Pairs cells with avatars by position, so the carousel must keep the order in which
  // CreateCarousel added them. When the third cell is passed, index 2 matches, its mark alone is
  // shown and chosen_ points to the third avatar.
  for (int index = 0; const Avatars::AvatarData& avatar : AvatarList::Free().Avatars) {
    const GameObject& other = avatarScroller_->GetGoByIndex(index++);
    other.Child(0).SetActive(&other == &cell);
    if (&other == &cell) chosen_ = &avatar;
  }
}

void WelcomeForm::SubmitForm() {
  // The keyboard may still be open.
  OnEndEdit(playernameInput_->GetText());
  tutorial_.ShowScreen1();
  Utils::TriggerEvent(Events::DisplayNameChanged{playernameInput_->GetText()});
  Utils::TriggerEvent(Events::AvatarSelectEvent{chosen_});
}

}  // namespace Crownspire::Tutorials
