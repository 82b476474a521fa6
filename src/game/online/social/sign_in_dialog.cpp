/*
 * Puts a sign-in problem into words and runs the dialog that shows them. `Submit` locks the
 * button, shows the spinner and passes the two fields to `answers_`; `ShowProblem` writes the
 * reason in red and unlocks the button for another try. `WordsOf` pairs a text term with its
 * values, both chosen from the same problem and wait.
 */
#include "game/online/social/sign_in_dialog.h"

#include "base/unseen_text.h"
#include "engine/input/input.h"
#include "engine/kit/theme.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/foundation/sound/sound_system.h"
#include "game/online/client/failure_term.h"
#include "protocol/errors.h"
#include "protocol/limits.h"

namespace Crownspire::Cloud {
namespace {

std::string_view TermOf(Services::SignInProblem problem, int waitSeconds) {
  using enum Services::SignInProblem;
  switch (problem) {
    case TooShort: return "sign_in.too_short";
    case NameNotAllowed: return "sign_in.name_not_allowed";
    case NameTooLong: return "sign_in.name_too_long";
    case NameHiddenSign: return "sign_in.name_hidden_sign";
    case NameMixesScripts: return "sign_in.name_mixes_scripts";
    case NameTechnicalLetter: return "sign_in.name_technical_letter";
    case NamePiledMarks: return "sign_in.name_piled_marks";
    case NameShowsNothing: return "sign_in.name_shows_nothing";
    case NameLooksTaken: return "sign_in.name_looks_taken";
    case WrongPassphrase: return "sign_in.wrong_passphrase";
    case TooManyTries: {
      using enum Protocol::ReadableWait::Unit;
      switch (Protocol::ReadableWaitOf(waitSeconds).In) {
        case Seconds: return "sign_in.too_many_tries.seconds";
        case Minutes: return "sign_in.too_many_tries.minutes";
        case Hours: return "sign_in.too_many_tries.hours";
      }
      // Reached only by a unit outside the three cases, which then gets the general words below.
      break;
    }
    case NameBusy: return "sign_in.name_busy";
    case NotOffered: return "sign_in.not_offered";
    case ServerSlow: return ServerSlowTerm;
    case Unreachable: break;
  }
  return "sign_in.unreachable";
}

std::vector<std::string> ValuesOf(Services::SignInProblem problem, int waitSeconds) {
  using enum Services::SignInProblem;
  // The unit is in the term and the number is here, so both must come from the same wait: when
  // `ReadableWaitOf` gives 5 in `Minutes`, the term ends in `minutes` and the value is "5".
  if (problem == TooManyTries) return {std::to_string(Protocol::ReadableWaitOf(waitSeconds).Count)};
  if (problem == NameNotAllowed || problem == NameTooLong) return {std::to_string(Protocol::MaxIdentityNameLength)};
  if (problem == NamePiledMarks) return {std::to_string(Strings::MostMarksOnALetter)};
  // The minimum lengths, name first, also go to the other problems not named above, whether or not
  // those are about length.
  return {std::to_string(Protocol::MinIdentityNameLength), std::to_string(Protocol::MinPassphraseLength)};
}

}  // namespace

ProblemWords WordsOf(Services::SignInProblem problem, int waitSeconds) {
  return {TermOf(problem, waitSeconds), ValuesOf(problem, waitSeconds)};
}

void SignInDialog::Awake() {
  Input::CaptureBack(*this, [this] { Cancel(); });
  name_->Options.Hint = Localization::Get("sign_in.name");
  passphrase_->Options.Hint = Localization::Get("sign_in.passphrase");
  passphrase_->Options.Secure = true;
}

void SignInDialog::ShowProblem(Services::SignInProblem problem, int waitSeconds) {
  auto [term, values] = WordsOf(problem, waitSeconds);
  hint_->SetTerm(term, std::move(values));
  hint_->SetColor(Colors::Red);
  SetWaiting(false);
}

void SignInDialog::Submit() {
  Sound::SoundSystem::Instance()->PlayClickSound();
  // Waiting starts before the answers go out, since a `ShowProblem` called during `Submit` would
  // otherwise be followed by a lock that nothing lifts.
  SetWaiting(true);
  answers_.Submit(name_->GetText(), passphrase_->GetText());
}

// Works while a submission is waiting too, and leaves the button and spinner as they are.
void SignInDialog::Cancel() const {
  Sound::SoundSystem::Instance()->PlayClickSound();
  answers_.Cancel();
}

void SignInDialog::SetWaiting(bool waiting) {
  submit_->SetInteractable(!waiting);
  spinner_->SetActive(waiting);
}

}  // namespace Crownspire::Cloud
