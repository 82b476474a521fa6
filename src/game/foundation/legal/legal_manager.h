#pragma once

#include "game/foundation/legal/consent.h"
#include "game/foundation/legal/legal_repository.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Legal {

/// Finds out whether the player must be asked about personalised ads, and keeps their answer.
class LegalManager final : public Utils::PersistentSingleton<LegalManager> {
 public:
  bool HasConsent() const { return LegalRepository::HasUserConsent(); }
  bool HasAskedAboutConsent() const { return LegalRepository::HasAskedAboutConsent(); }
  bool IsConsentRequired() const { return LegalRepository::IsConsentRequired(); }

  /// Stores the answer and tells the ads manager.
  void SetUserConsent(bool hasConsent);
  /// Returns the new answer.
  bool ToggleUserConsent();
  void MarkAskedAboutConsent() { LegalRepository::MarkAskedAboutConsent(); }

  void OpenPrivacyPolicy();
  void OpenTermsOfService();

 private:
  void OnCreated() override;
  Routine CheckIsInEEA();
  void ApplyLocation(UserLocation location);
};

}  // namespace Crownspire::Legal
