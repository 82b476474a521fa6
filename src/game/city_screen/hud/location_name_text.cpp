/*
 * Shows the city's name and lets the player replace it by typing. A tap only opens the keyboard;
 * Update polls it in each frame, and ReadKeyboard takes the result once it is no longer visible.
 * An accepted name is stored in the Field, from where the same Update brings it to the label.
 */
#include "game/city_screen/hud/location_name_text.h"

#include "engine/input/keyboard.h"
#include "engine/kit/kit.h"
#include "game/city_screen/shown_city.h"
#include "game/economy/field/field.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/typed_text.h"
#include "game/ui/notch/phone_x_customizer.h"

namespace Crownspire::UI {

void LocationNameText::Layout(Node root) {
  using namespace Kit;
  const Node pencil = Node().Size(48).Fill(Colors::Glass, Sizes::Round).Add({Icon("icons/edit", 28)});
  root.Row({Value(Styles::Display).Bind(text_), pencil.Anchor(At::Right).Offset(64, -4)}).Height(96);
  Pressable(root).OnClick([this] { ChangeLocationName(); });
}

void LocationNameText::ChangeLocationName() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  keyoard_ = Keyboard::Open(text_->GetText());
}

void LocationNameText::Update() {
  if (keyoard_ && keyoard_->Status != Keyboard::State::Visible) ReadKeyboard();

  const std::string& ownName = Locations::Field::Instance()->UserDisplayName;
  const std::string name = ownName.empty() ? ShownCity().DisplayName() : ownName;
  // Measuring and resizing below are needed only when the text differs, so most frames end here.
  if (name == text_->GetText()) return;
  text_->SetText(name);
  const float maxWidth = iPhoneX::PhoneXDetecter::IsIPhoneX() ? MaxWidthPhoneX : MaxWidthNormal;
  // At the normal limit of 600, a text 310.2 wide gets 312, rounded up with one unit to spare, and
  // one of 640 is held to 600.
  text_->Transform().SetWidth(std::min(std::ceil(text_->PreferredWidth()) + 1, maxWidth));
}

void LocationNameText::ReadKeyboard() {
  // Letting go of the keyboard first means that each result is read once, a cancelled one
  // included.
  const std::shared_ptr<Keyboard> keyboard = std::exchange(keyoard_, nullptr);
  if (keyboard->Status != Keyboard::State::Done) return;
  const std::string name = Utils::CleanTypedText(keyboard->Text, CitynameMaxLength);
  // Nothing may be left after cleaning; the former name then stays.
  if (name.empty()) return;
  Locations::Field::Instance()->UserDisplayName = name;
  Utils::TriggerEvent(Events::FocusLoosedByAppEvent{});
}

}  // namespace Crownspire::UI
