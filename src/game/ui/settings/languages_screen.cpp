/*
 * Builds the page of languages as a grid with one button for each entry of the localisation list.
 * A press only changes the language; the buttons learn of it through the change signal, and each
 * compares its own code with the current one. So the old mark goes and the new one appears without
 * the buttons knowing each other.
 */
#include "game/ui/settings/languages_screen.h"

#include "engine/kit/kit.h"
#include "engine/locale/localization.h"
#include "game/foundation/sound/sound_system.h"
#include "game/ui/navigation/plain_screens.h"
#include "game/ui/widgets/fitters.h"

namespace Crownspire::UI {

using namespace Kit;

namespace Buttons {

void LanguageButton::Layout(Node root) {
  const Node flag =
      Node().Fill(Colors::Shade, 10).Add({Picture("flags/" + language_.Flag)}).With<ContentFitter>(Insets::All(4));
  Pressable(root)
      .OnClick([this] { Choose(); })
      .Add({
          Node("Current")
              .Stretch()
              .Margin({-8, -16, -8, -8})
              .Fill(Colors::Green, Sizes::CardRadius + 8)
              .Bind(background_),
          Card({flag, Value(Styles::Body, language_.Name).Wrap().AlignText(TextAlign::Left).Grow()})
              .Padding(Sizes::Margin)
              .Stretch(),
      });
}

void LanguageButton::Awake() {
  // The signal tells of later changes only, so the first state of the mark is set by hand.
  UpdateMark();
  Localization::LanguageChanged().Connect(this, [this] { UpdateMark(); });
}

void LanguageButton::Choose() const {
  Sound::SoundSystem::Instance()->PlayClickSound();
  Localization::SetLanguage(language_.Code);
}

void LanguageButton::UpdateMark() const {
  background_->SetActive(Localization::Language() == language_.Code);
}

}  // namespace Buttons

Node LanguagesScreen() {
  const Node grid = Node().Grid(2, {0, 230}).Gap(Sizes::Margin).Padding(Sizes::SmallGap);
  // A button keeps a reference to its entry, not a copy, so the entries must outlive the page.
  for (const Localization::LanguageInfo& language : Localization::Languages()) {
    grid.Add({Make<Buttons::LanguageButton>("Language_" + language.Code, language)});
  }
  const Node root("LanguagesScreen");
  MenuPage(root, "SettingsScreen/language", Enums::MenuScreens::Settings, {grid});
  return root;
}

}  // namespace Crownspire::UI
