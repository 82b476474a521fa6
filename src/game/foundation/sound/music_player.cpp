/*
 * Keeps one track playing that fits the current menu screen or scene, and remembers where each
 * earlier track was left. Screen and scene events choose the track, with a lookup by city name for
 * cities and the tower, and each choice ends in PlayMusic, which does the swap. Video ads pause
 * and resume the current track without replacing it.
 */
#include "game/foundation/sound/music_player.h"

#include <algorithm>

#include "base/log.h"
#include "engine/core/scenes.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/sound/sound_lists.h"

namespace Crownspire::Sound {
namespace {

using Utils::SceneSystem;

const MusicList& Tracks() {
  return *Utils::ResourceLoader::GetData<MusicList>("MusicList");
}

}  // namespace

float MusicPlayer::DefaultMusicVolume() {
  return Tracks().GlobalMusicVolume;
}

void MusicPlayer::PlayMusic(const std::string& clip) {
  // Events often ask for the track that is already on, as when going from Locations to Gifts;
  // returning here lets it play on without a restart.
  if (currentMusic_.Clip() == clip) return;
  // Has to happen before the assignment below, which replaces the only handle to the old track.
  if (currentMusic_.IsAlive()) musicTime_[currentMusic_.Clip()] = currentMusic_.Position();

  currentMusic_ = Audio::PlayMusic(clip, Tracks().GlobalMusicVolume, Tracks().FadeTime, Tracks().FadeTime);
  // A clip not heard before gets a new map entry of 0 and starts at its beginning; one left at
  // position 42 goes on from 42.
  currentMusic_.SetPosition(musicTime_[clip]);
  // With the music turned off the track still becomes the current one, only paused, so ResumeMusic
  // has the right track to continue.
  if (Audio::MusicVolume() <= 0) currentMusic_.Pause();
}

void MusicPlayer::OnEnable() {
  Utils::ListenWhileActive(this, &MusicPlayer::OnMenuScreenShow);
  Utils::ListenWhileActive(this, &MusicPlayer::OnSceneLoaded);
  // The event type is named here because PauseMusic has no parameter to tell it by.
  Utils::ListenWhileActive<Events::VideoAdOpenedEvent>(this, &MusicPlayer::PauseMusic);
  Utils::ListenWhileActive<Events::VideoAdClosedEvent>(this, &MusicPlayer::ResumeMusic);
}

void MusicPlayer::Start() {
  PlayMusic(Tracks().MainMenuMusic);
}

void MusicPlayer::OnMenuScreenShow(const Events::MenuScreenShowEvent& event) {
  using enum Enums::MenuScreens;
  // With no menu open the scene decides. Screens not named in these two lines leave the music as
  // it is.
  if (event.NextScreen == Empty) PlayMusicAtScene(Scenes::ActiveName());
  if (event.NextScreen == Locations || event.NextScreen == Gifts) PlayMusic(Tracks().MainMenuMusic);
}

void MusicPlayer::OnSceneLoaded(const Events::SceneLoadedEvent& event) {
  if (event.LoadedSceneName != SceneSystem::MainUiSceneName) PlayMusicAtScene(event.LoadedSceneName);
}

void MusicPlayer::PlayMusicAtScene(std::string_view scene) {
  if (scene == SceneSystem::LocationSceneName) PlayCityMusic(Tracks().LocationsMusicList, "location");
  if (scene == SceneSystem::TowerSceneName) PlayCityMusic(Tracks().TowerMusicList, "tower");
  if (scene == SceneSystem::MainUiSceneName) PlayMusic(Tracks().MainMenuMusic);
}

void MusicPlayer::PlayCityMusic(const std::vector<MusicData>& tracks, std::string_view kind) {
  const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
  const auto found = std::ranges::find(tracks, city, &MusicData::LocationName);
  // A city without an entry keeps whatever was playing before.
  if (found == tracks.end()) {
    Log::Error("Can't find {} music: {}", kind, city);
    return;
  }
  PlayMusic(found->Music);
}

}  // namespace Crownspire::Sound
