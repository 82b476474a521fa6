#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Crownspire::Services {

/// `ServerSlow`: the server took the request but didn't answer in time. `Unreachable`: anything else without an answer.
enum class SignInProblem {
  TooShort,
  /// Refused by a server that doesn't say why.
  NameNotAllowed,
  NameTooLong,
  /// An invisible, control or direction sign.
  NameHiddenSign,
  /// Letters of scripts that are not written together, such as a Cyrillic "а" among Latin letters.
  NameMixesScripts,
  /// A letter kept for technical writing, such as a small capital.
  NameTechnicalLetter,
  /// More marks on one letter than any script needs.
  NamePiledMarks,
  /// A name of spaces, blank signs and invisible characters alone.
  NameShowsNothing,
  /// A new name that looks like one that another player has.
  NameLooksTaken,
  WrongPassphrase,
  TooManyTries,
  /// Other tries of the name are under way on the server; it is free again in a moment.
  NameBusy,
  NotOffered,
  ServerSlow,
  Unreachable
};

/// What the local sign-in needs of the program around it: a dialog, a private place for its token, and the pictures of
/// the avatars that players choose.
class SignInHost {
 public:
  struct Answers {
    std::function<void(const std::string& name, const std::string& passphrase)> Submit;
    std::function<void()> Cancel;
  };

  virtual ~SignInHost() = default;

  /// The dialog stays until it is closed from here. After `Submit` it waits for that, or for a problem to show.
  virtual void OpenDialog(Answers answers) = 0;
  /// `waitSeconds` is for `TooManyTries`: how long the server asks to wait.
  virtual void ShowProblem(SignInProblem problem, int waitSeconds) = 0;
  virtual void CloseDialog() = 0;

  virtual std::string LoadToken() = 0;
  virtual void StoreToken(const std::string& token) = 0;

  /// The PNG of that avatar; none for a name that the program doesn't know.
  virtual std::optional<std::string> AvatarPicture(const std::string& avatar) = 0;
};

}  // namespace Crownspire::Services
