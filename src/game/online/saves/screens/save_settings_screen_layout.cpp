/*
 * Lays out the cloud save page and its autosave switch from kit nodes. `Bind` ties nodes to the
 * members that the components drive later: both account cards are built, and `ShowAccount`
 * activates the one that fits the login; both faces of the switch are built, and `SetValue` shows
 * one of them. Clicks go to the methods of the component being laid out, except for sign-in and
 * sign-out, which go straight to `FbLoginButton`.
 */
#include "engine/kit/kit.h"
#include "game/online/saves/screens/save_settings_screen.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/buttons/online_buttons.h"
#include "game/ui/navigation/plain_screens.h"

namespace Crownspire::UI::SaveSettings {
namespace {

using namespace Kit;

constexpr float SwitchHeight = Sizes::Touch;
constexpr float KnobInset = 10;
constexpr float CardButtonWidth = 290;

/// One of the two looks of the switch.
Node SwitchFace(std::string name, Color color, Vec2 knobSide) {
  // The inset is taken off twice, once for each side, so the knob keeps an equal gap above and
  // below: a height of 100, for example, would give a knob of 80 with 10 on either side.
  const Node knob = Node().Size(SwitchHeight - 2 * KnobInset).Fill(Colors::White, Sizes::Round);
  return Node(std::move(name)).Stretch().Fill(color, Sizes::Round).Add({knob.Anchor(knobSide).Margin(KnobInset)});
}

Node OptionCard(Node icon, std::string_view titleTerm, std::string_view textTerm, Node control) {
  return ListRow(icon,
                 {Label(titleTerm, Styles::Heading), Paragraph(textTerm, Styles::Quiet).AlignText(TextAlign::Left)},
                 control)
      .Padding(Sizes::Margin);
}

Node AccountCard(std::string_view titleTerm, std::string_view textTerm, Node button) {
  return OptionCard(Icon("icons/profile", 128), titleTerm, textTerm, button.Width(CardButtonWidth));
}

Node Tile(std::string name, std::string_view icon, std::string_view term, Color color) {
  return PushButton(std::move(name), color,
                    {Column({Icon(icon, 140), Label(term, Styles::Button)}, Sizes::SmallGap).Grow()})
      .Height(300)
      .Grow();
}

}  // namespace

void AutosaveToggle::Layout(Node root) {
  // Twice as wide as high, so each half has room for one knob with its inset. The faces stretch
  // over the same area, so the knob seems to change sides when one face fades out as the other
  // fades in.
  root.Size(2 * SwitchHeight, SwitchHeight)
      .Add({
          SwitchFace("Off", Colors::Grey, At::Left).Bind(offGroup_),
          SwitchFace("On", Colors::Violet, At::Right).Bind(onGroup_),
      })
      .OnClick([this] { OnPointerClick(); });
}

void SaveSettingsScreen::Layout(Node root) {
  using Buttons::FbLoginButton;
  const Node signIn = TextButton("SignIn", "sign_in.submit", Colors::Green).OnClick(FbLoginButton::FbLogin);
  const Node signOut = TextButton("SignOut", "cloud.sign_out", Colors::Blue).OnClick(FbLoginButton::Logout);

  MenuPage(root, "SettingsScreen/cloud", Enums::MenuScreens::Settings,
           {
               Column({Showcase(Icon("icons/cloud", 320).Tint(Colors::Blue), 520), Paragraph("cloud.intro")})
                   .Justify(Align::Center)
                   .Padding(Sizes::Margin * 2, 0)
                   .Grow(),
               AccountCard("cloud.signed_out_title", "cloud.signed_out", signIn).Bind(signedOut_),
               AccountCard("cloud.signed_in_title", "cloud.signed_in", signOut).Bind(signedIn_),
               OptionCard(Icon("icons/clock", 128), "cloud.autosave_title", "cloud.autosave",
                          Make<AutosaveToggle>("Autosave")),
               Row({
                   Tile("Save", "icons/cloud_upload", "cloud.save", Colors::Green).OnClick([this] { SaveButton(); }),
                   Tile("Load", "icons/cloud_download", "cloud.load", Colors::Blue).OnClick([this] { LoadButton(); }),
               }),
           });
}

}  // namespace Crownspire::UI::SaveSettings
