/*
 * Shows the player's name and turns what is typed on the keyboard into a new one. ChangeName opens
 * the keyboard, Update polls it until it closes, and an accepted name goes out as
 * DisplayNameChanged, which OnNameChanged hears and puts on the screen.
 */
#include "game/city_screen/profile/display_name_text.h"

#include "engine/input/keyboard.h"
#include "engine/ui/text.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/typed_text.h"

namespace Crownspire::UI {

void DisplayNameText::OnEnable() {
  Utils::ListenWhileActive(this, &DisplayNameText::OnNameChanged);
  GetComponent<Text>()->SetText(Saves::SaveSystem::Instance()->GetLastSave()->PlayerDisplayName);
}

void DisplayNameText::OnNameChanged(const Events::DisplayNameChanged& event) {
  GetComponent<Text>()->SetText(event.NewName);
}

void DisplayNameText::ChangeName() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  keyboard_ = Keyboard::Open(GetComponent<Text>()->GetText());
}

void DisplayNameText::Update() {
  if (!keyboard_ || keyboard_->Status == Keyboard::State::Visible) return;
  // Emptying the field first makes one closing count once: the next Update finds null and returns.
  const std::shared_ptr<Keyboard> closed = std::exchange(keyboard_, nullptr);
  if (closed->Status != Keyboard::State::Done) return;

  const std::string name = Utils::CleanTypedName(closed->Text, Utils::OtherSettings::Get().DisplayNameMaxLength);
  // When cleaning leaves nothing, no event is sent and the old name stays.
  if (!name.empty()) Utils::TriggerEvent(Events::DisplayNameChanged{name});
}

}  // namespace Crownspire::UI
