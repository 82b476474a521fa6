/*
 * Builds the popup that asks for a name and a passphrase, and binds its fields, hint, button and
 * spinner to the references that the dialog's other methods work with. The frame's callback runs
 * Cancel and the button runs Submit.
 */
#include "engine/kit/kit.h"
#include "game/online/social/sign_in_dialog.h"
#include "protocol/limits.h"

namespace Crownspire::Cloud {

using namespace Kit;

void SignInDialog::Layout(Node root) {
  // The spinner starts hidden, so that the button shows its label alone until something is sent.
  const Node submit =
      PushButton("Submit", Colors::Green,
                 {Spinner(64, Colors::White).Bind(spinner_).Hidden(), Label("sign_in.submit", Styles::Button)});

  PopupFrame(root, "sign_in.title", [this] { Cancel(); },
             {
                 Icon("icons/friends", 180),
                 Paragraph("sign_in.explanation"),
                 Column({
                     Field("Name", "sign_in.name", Protocol::MaxIdentityNameLength).Bind(name_),
                     Field("Passphrase", "sign_in.passphrase", Protocol::MaxPassphraseLength).Bind(passphrase_),
                 }),
                 Paragraph("sign_in.hint", Styles::Quiet).Name("Hint").Bind(hint_),
                 submit.Bind(submit_).OnClick([this] { Submit(); }),
             });
}

}  // namespace Crownspire::Cloud
