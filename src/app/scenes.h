#pragma once

namespace Crownspire {

/// Registers the game's scenes and loads the first. The player's window draws the menu as soon as it is built, so it
/// starts decoding the menu's largest pictures as it builds it.
void StartScenes(bool forPlayer);

void BuildMainMenuScene();
void BuildLocationScene();
void BuildTowerScene();

}  // namespace Crownspire
