#pragma once

namespace Crownspire {

/// Registers the game's scenes and loads the first.
void StartScenes();

void BuildMainMenuScene();
void BuildLocationScene();
void BuildTowerScene();

}  // namespace Crownspire
