// The player's program, but for a line that it prints, and then quits, once the main menu has been shown.
#include "app/game.h"

#include "base/files.h"
#include "engine/core/scenes.h"
#include "engine/platform/window.h"
#include "ready_line.h"

using namespace Crownspire;

int main() {
  const Files::TemporaryFolder folder;
  Window window(540, 960);
  Game game({.DataFolder = folder.Path(), .ForPlayer = true});
  Runtime::EveryFrame([&window] {
    if (Scenes::ActiveName() != "MainMenu" || Application::Get().QuitRequested) return;
    window.Present();
    PrintReadyLine();
    Application::Get().QuitRequested = true;
  });
  window.Run(game.GetRuntime());
}
