/*
 * Stores three consent flags in SimpleStorage, each under its own key and with a default for when
 * nothing has been saved.
 */
#include "game/foundation/legal/legal_repository.h"

#include "game/foundation/storage/simple_storage.h"

namespace Crownspire::Legal::LegalRepository {
namespace {

// Saved answers are found by these exact strings; after a change to one, its flag would read as
// the default again.
constexpr char HasUserConsentKey[] = "kw-has-user-consent";
constexpr char HasAskedAboutConsentKey[] = "kw-has-asked-about-consent";
constexpr char IsConsentRequiredKey[] = "kw-is-consent-required";

// Commits at once, so that each answer is handed to storage without waiting for a later save.
void Commit(const char* key, bool value) {
  Utils::SimpleStorage::SaveBool(key, value);
  Utils::SimpleStorage::CommitChanges();
}

}  // namespace

bool HasUserConsent() {
  return Utils::SimpleStorage::GetBool(HasUserConsentKey, true);
}

void SetUserConsent(bool value) {
  Commit(HasUserConsentKey, value);
}

bool HasAskedAboutConsent() {
  return Utils::SimpleStorage::GetBool(HasAskedAboutConsentKey, false);
}

void MarkAskedAboutConsent() {
  Commit(HasAskedAboutConsentKey, true);
}

bool IsConsentRequired() {
  return Utils::SimpleStorage::GetBool(IsConsentRequiredKey, true);
}

void SetConsentRequired(bool value) {
  Commit(IsConsentRequiredKey, value);
}

}  // namespace Crownspire::Legal::LegalRepository
