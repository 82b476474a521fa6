#pragma once

#include "engine/core/scene_singleton.h"
#include "engine/ui/node.h"

namespace Crownspire::UI {

/// Asks once whether ads may be personalised.
class ConsentPopup : public SceneSingleton<ConsentPopup> {
 public:
  void Layout(Node root);

  static void OnAcceptConsent() { Answer(true); }
  static void OnDeclineConsent() { Answer(false); }
  static void OnPrivacyPolicy();
  static void OnTermsOfUse();
  /// Stores nothing, so the question comes back at the next launch.
  static void OnClose();

 private:
  static void Answer(bool consent);
};

}  // namespace Crownspire::UI
