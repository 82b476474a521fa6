/*
 * Composes simple screens and the common frames of menu pages and message popups from kit parts.
 */
#include "game/ui/navigation/plain_screens.h"

#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "game/ui/buttons/navigation_buttons.h"
#include "game/ui/notch/phone_x_adapters.h"
#include "game/ui/widgets/view_setup.h"

namespace Crownspire::UI {

using namespace Kit;

Node LoadingScreen() {
  // One above the menu's order, so the cover lies over the menu's canvas.
  return Node("LoadingScreen")
      .With<Canvas>(Canvas::MenuOrder + 1)
      .BlockInput()
      .Add({
          Make<LoadingBackground>("Background"),
          Column({Icon("ui/logo", LoadingBackground::LogoSize),
                  Value({120, Colors::White, Colors::Ink, 12}, "Crownspire"), Spinner(110, Colors::White)},
                 Sizes::Margin)
              .Offset(0, 140),
      });
}

Node SpinnerScreen() {
  return Node("Spinner").Stretch().Fill(Colors::Dim).Add({Spinner(160, Colors::White)});
}

Node EmptyScreen() {
  return Backdrop("").Name("EmptyScreen");
}

void MenuPage(Node root, std::string_view titleTerm, Enums::MenuScreens previous, Nodes content) {
  // The back button is a ScreenChangeButton, the component that MainUiSystem looks for when the
  // back key is pressed.
  PageFrame(root, titleTerm, Buttons::ScreenChangeButton::On(BackButton(), previous, Enums::Direction::Left), content);
  // The frame must be built first, since it supplies the "Title" that is looked up here.
  root.Object().FindChild("Title")->AddComponent<iPhoneX::PhoneXMenuTitle>();
}

Node MessagePopup(std::string name, Node picture, std::string_view titleTerm, std::string_view textTerm) {
  const Node root(std::move(name));
  // No handler is passed for the frame itself; the "Ok" button closes the popup.
  PopupFrame(root, titleTerm, nullptr,
             {
                 picture,
                 Paragraph(textTerm).Name("Message"),
                 TextButton("Ok", "common.ok", Colors::Green).OnClick(Buttons::PopupButton::HidePopup),
             });
  return root;
}

}  // namespace Crownspire::UI
