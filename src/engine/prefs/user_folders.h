#pragma once

#include <stdexcept>
#include <string>

/// The folders that hold the player's files. Only one running game may have them open.
namespace Crownspire::UserFolders {

/// Another game has the folders open.
class TakenError : public std::runtime_error {
 public:
  TakenError(const std::string& message, bool asked) : std::runtime_error(message), asked_(asked) {}

  /// Whether the other game listens, and has been asked to bring its window forward.
  bool AskedToShow() const { return asked_; }

 private:
  bool asked_;
};

/// Makes and locks the user's standard folders, or `folder` in place of both when it isn't empty.
/// Throws, with one line fit for the player, when they can't be written, or a `TakenError` when another game has them.
void Open(const std::string& folder = "");
void Close();
bool IsOpen();

/// From now on, a game that finds the folders taken asks this one to show itself. For the player's window.
void Listen();
/// Whether that was asked since the last call.
bool TakeShowRequest();

/// For saves and whatever else the game makes. These two throw while the folders aren't open.
const std::string& Data();
/// The standard data folder, for a tool that runs beside the game. It may not exist yet.
std::string StandardData();
/// For settings.
const std::string& Config();
/// The settings folder that `Open(folder)` gives, for what is read before the folders are open. Throws as `Open` does
/// when there is no home folder.
std::string ConfigFor(const std::string& folder);

}  // namespace Crownspire::UserFolders
