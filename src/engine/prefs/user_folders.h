#pragma once

#include <string>

/// The folders that hold the player's files. Only one running game may have them open.
namespace Crownspire::UserFolders {

/// Makes and locks the user's standard folders, or `folder` in place of both when it isn't empty.
/// Throws, with one line fit for the player, when they can't be written or another game has them.
void Open(const std::string& folder = "");
void Close();
bool IsOpen();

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
