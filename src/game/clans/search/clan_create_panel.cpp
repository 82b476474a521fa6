/*
 * Checks the typed name and motto and founds a clan with them. Typing only validates, which
 * switches the create button, while the end of an edit also cleans the text. CreateClan repeats
 * both before it sends anything. Success raises an event and refreshes the window, and a failure
 * appears in a popup.
 */
#include "game/clans/search/clan_create_panel.h"
#include "base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/clans/clans_service.h"
#include "game/clans/window/clans_window.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/typed_text.h"

namespace Crownspire::Clans::Ui {

void ClanCreatePanel::Awake() {
  for (const Ref<InputField>& input : {clanNameInput_, mottoInput_}) {
    input->Changed.Connect(this, [this](const std::string&) { Validate(); });
    // Cleaning waits for the end of the edit because it trims the motto: done at each key, it
    // would remove the space after a word before the next word could be typed.
    input->EditEnded.Connect(this, [this](const std::string&) { Clean(); });
  }
}

void ClanCreatePanel::OnEnable() {
  clanNameInput_->SetText("");
  mottoInput_->SetText("");
  // The direct call sets the button without relying on SetText to report a change.
  Validate();
}

void ClanCreatePanel::Clean() {
  // The clan's name loses every invisible character, as the server keeps it; the motto only those at its ends.
  clanNameInput_->SetText(Utils::CleanTypedName(clanNameInput_->GetText(), clanNameInput_->Options.MaxLength));
  mottoInput_->SetText(Utils::CleanTypedText(mottoInput_->GetText(), mottoInput_->Options.MaxLength));
  Validate();
}

// Besides answering, this switches the create button, so the button and the result agree after
// each call.
bool ClanCreatePanel::Validate() {
  const ClanSettings& settings = ClanSettings::Get();
  const bool valid = Strings::Length(clanNameInput_->GetText()) >= settings.NameMinLenght &&
                     Strings::Length(mottoInput_->GetText()) >= settings.MottoMinLength;
  createButton_->SetInteractable(valid);
  return valid;
}

void ClanCreatePanel::CreateClan() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  // Cleaning can shorten the text, so the check has to follow it. With a minimum of 4, a motto of
  // three letters and a final space passes while typed and fails once trimmed.
  Clean();
  const int price = ClanSettings::Get().ClanCreationGemsPrice;
  if (!Validate() || !Utils::ScoreSystem::Instance()->HaveEnough(Enums::Currency::Gems, price)) return;

  // The clan is paid for even when the player has left the city by the time the server answers.
  const Promise<> creation =
      ClansService::CreateClan(clanNameInput_->GetText(), mottoInput_->GetText()).Then([](const ClanInfo&) {
        Utils::TriggerEvent(Events::ClanCreatedEvent{});
      });
  const Ref<ClansWindow> window = ClansWindow::Instance();
  window->Await(creation).Then([window] { window->UpdateState(); }).Catch([window](const std::exception& error) {
    window->ShowErrorPopup(error);
  });
}

}  // namespace Crownspire::Clans::Ui
