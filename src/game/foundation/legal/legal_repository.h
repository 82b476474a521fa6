#pragma once

/// The stored answers about personalised ads. Each change is on disk before its call returns.
namespace Crownspire::Legal::LegalRepository {

/// A fresh installation counts as consent given, not asked and required.
bool HasUserConsent();
void SetUserConsent(bool value);
bool HasAskedAboutConsent();
void MarkAskedAboutConsent();
bool IsConsentRequired();
void SetConsentRequired(bool value);

}  // namespace Crownspire::Legal::LegalRepository
