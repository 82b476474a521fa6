#include "services/social/local_social_sdk.h"

#include "base/text.h"
#include "base/unseen_text.h"
#include "protocol/limits.h"

namespace Crownspire::Services {
namespace {

/// A server that gives no reason, or one that this game doesn't know, is told as a name that is not allowed.
SignInProblem NameProblemOf(const std::string& reason) {
  using namespace Protocol;
  const std::pair<const char*, SignInProblem> problems[] = {
      {NameTooLongReason, SignInProblem::NameTooLong},
      {NameHiddenSignReason, SignInProblem::NameHiddenSign},
      {NameShowsNothingReason, SignInProblem::NameShowsNothing},
      {NameMixesScriptsReason, SignInProblem::NameMixesScripts},
      {NameTechnicalLetterReason, SignInProblem::NameTechnicalLetter},
      {NamePiledMarksReason, SignInProblem::NamePiledMarks},
  };
  for (const auto& [known, problem] : problems) {
    if (reason == known) return problem;
  }
  return SignInProblem::NameNotAllowed;
}

SignInProblem ProblemOf(const std::exception& error) {
  using enum Protocol::ErrorCode;
  const auto* refusal = dynamic_cast<const BackendError*>(&error);
  if (refusal == nullptr) return SignInProblem::Unreachable;
  if (refusal->IsSlow()) return SignInProblem::ServerSlow;
  // The lengths were checked here, so the server refused the name's letters.
  if (refusal->Is(BadRequest)) return NameProblemOf(refusal->Reason());
  if (refusal->Is(Conflict)) return SignInProblem::NameLooksTaken;
  if (refusal->Is(Unauthenticated)) return SignInProblem::WrongPassphrase;
  if (refusal->Is(TooManyRequests)) return SignInProblem::TooManyTries;
  if (refusal->Is(NotFound)) return SignInProblem::NotOffered;
  // Any other 503 may be the server's own fault, and is told as one out of reach.
  if (refusal->Is(Unavailable) && refusal->Reason() == Protocol::NameBusyReason) return SignInProblem::NameBusy;
  return SignInProblem::Unreachable;
}

int WaitOf(const std::exception& error) {
  const auto* refusal = dynamic_cast<const BackendError*>(&error);
  return refusal != nullptr ? refusal->RetryAfter() : 0;
}

}  // namespace

LocalSocialSdk::LocalSocialSdk(BackendOptions server, std::unique_ptr<SignInHost> host)
    : server_(std::move(server)), host_(std::move(host)) {}

void LocalSocialSdk::Init(std::function<void()> onComplete) {
  token_ = host_->LoadToken();
  initialized_ = true;
  onComplete();
}

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>&,
                                              std::function<void(const SocialLoginResult&)> onDone) {
  if (!attempt_) {
    attempt_ = std::make_unique<Attempt>();
    host_->OpenDialog({
        .Submit = [this](const std::string& name, const std::string& passphrase) { SignIn(name, passphrase); },
        .Cancel = [this] { Finish({.Cancelled = true, .Error = "The sign-in was cancelled"}); },
    });
  }
  attempt_->Waiting.push_back(std::move(onDone));
}

Promise<std::string> LocalSocialSdk::GetMyId() {
  return server_.GetIdentityProfile(token_).Then([](const Protocol::IdentityProfile& profile) { return profile.Id; });
}

Promise<std::string> LocalSocialSdk::GetPicture(const std::string& id) {
  return server_.GetIdentityAvatar(id).Then([this, id](const std::string& avatar) {
    if (std::optional<std::string> picture = host_->AvatarPicture(avatar)) {
      return Promise<std::string>::Resolved(std::move(*picture));
    }
    return server_.GetIdentityPicture(id);
  });
}

void LocalSocialSdk::SignIn(const std::string& name, const std::string& passphrase) {
  if (!attempt_) return;
  const auto nameLength = Strings::Length(Strings::Trim(name));
  if (nameLength < Protocol::MinIdentityNameLength || Strings::Length(passphrase) < Protocol::MinPassphraseLength) {
    return host_->ShowProblem(SignInProblem::TooShort, 0);
  }
  // Told apart here, by the rule that the server follows, which refuses it as it refuses any other name it won't take.
  if (Strings::ShowsNothing(name)) return host_->ShowProblem(SignInProblem::NameShowsNothing, 0);
  if (nameLength > Protocol::MaxIdentityNameLength || Strings::Length(passphrase) > Protocol::MaxPassphraseLength) {
    return host_->ShowProblem(SignInProblem::NameTooLong, 0);
  }
  Send(name, passphrase, true);
}

void LocalSocialSdk::Send(const std::string& name, const std::string& passphrase, bool mayTidy) {
  server_.SignIn(name, passphrase)
      .While(attempt_.get())
      .Then([this](const Protocol::IdentitySession& session) {
        if (session.Token.empty()) throw BackendError("The server's reply holds no token");
        SetToken(session.Token);
        Finish({});
      })
      .Catch([this, name, passphrase, mayTidy](const std::exception& error) {
        // An account from before the rules may hold an invisible sign, so the name goes as it was typed first. A new
        // one can't: then the sign that an emoji picker or a paste left in, and the player never meant, is dropped.
        const SignInProblem problem = ProblemOf(error);
        if (const std::string tidied = Strings::WithoutInvisible(name);
            mayTidy && problem == SignInProblem::NameHiddenSign && tidied != name) {
          return Send(tidied, passphrase, false);
        }
        host_->ShowProblem(problem, WaitOf(error));
      });
}

void LocalSocialSdk::Finish(const SocialLoginResult& result) {
  const std::unique_ptr<Attempt> attempt = std::move(attempt_);
  if (!attempt) return;
  host_->CloseDialog();
  for (const auto& onDone : attempt->Waiting) onDone(result);
}

void LocalSocialSdk::SetToken(const std::string& token) {
  token_ = token;
  host_->StoreToken(token);
}

}  // namespace Crownspire::Services
