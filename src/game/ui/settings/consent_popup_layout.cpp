/*
 * Builds the consent question as a popup, with the two answers side by side and the legal links in
 * a row of their own. The buttons take the class's static handlers, so a press needs no popup
 * object, and either answer ends in OnClose, the same handler the frame uses.
 */
#include "engine/kit/kit.h"
#include "game/ui/settings/consent_popup.h"

namespace Crownspire::UI {

using namespace Kit;

void ConsentPopup::Layout(Node root) {
  const Node answers = Row({
      TextButton("Decline", "consent.decline", Colors::Violet).Grow().OnClick(OnDeclineConsent),
      TextButton("Accept", "consent.accept", Colors::Green).Grow().OnClick(OnAcceptConsent),
  });
  const Node links = Row({
      LinkButton("PrivacyPolicy", "consent.privacy").Grow().OnClick(OnPrivacyPolicy),
      LinkButton("TermsOfUse", "consent.terms").Grow().OnClick(OnTermsOfUse),
  });
  PopupFrame(root, "consent.title", OnClose,
             {
                 Icon("icons/shield", 180).Tint(Colors::Blue),
                 Paragraph("consent.question"),
                 Paragraph("consent.hint", Styles::Quiet),
                 Column({answers, links}, 0),
             });
}

}  // namespace Crownspire::UI
