#include "app/game.h"

#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "engine/render/text/fonts.h"
#include "game/foundation/platform/mobile.h"
#include "game/ui/widgets/view_setup.h"

namespace Crownspire {

Game::Surroundings::Surroundings(const GameOptions& options) {
  // First, as nothing is open yet that would have to be closed again.
  Fonts::Open();
  UserFolders::Open(options.DataFolder);
  PrefFiles::Open();
  Localization::Open(options.FirstLanguage.empty() ? Localization::SystemLanguage() : options.FirstLanguage);
  // The first pictures are decoded on worker threads while the game comes up. Only the player's window draws every
  // frame; a game without it would keep them.
  if (options.ForPlayer) UI::LoadingBackground::DecodeAhead();
  Audio::Open(options.ForPlayer ? Audio::Output::Device : Audio::Output::Silent);
}

Game::Surroundings::~Surroundings() {
  Audio::Close();
  Localization::Close();
  PrefFiles::Close();
  UserFolders::Close();
}

Game::Game(const GameOptions& options)
    : surroundings_(options), runtime_({.Clocks = options.Clocks, .Seed = options.Seed}) {
  Runtime::EveryFrame([] {
    PrefFiles::Update(Time::DeltaTime());
    Audio::Update(Time::DeltaTime());
  });
  Utils::Mobile::Initialize(options.ForPlayer ? Utils::Mobile::Audience::Player : Utils::Mobile::Audience::Nobody);
  online_.Start(options.ServerUrl, options.ServerClock);
  StartScenes(options.ForPlayer);
}

Game::~Game() {
  runtime_.Quit();
}

}  // namespace Crownspire
