#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct MenuScreenShowEvent;
struct SceneLoadedEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Sound {

struct MusicData;

/// Plays the track that belongs to what is on screen. Within a run, each track goes on from where it was left.
class MusicPlayer final : public Utils::PersistentSingleton<MusicPlayer> {
 public:
  /// The player's music volume until they choose one.
  static float DefaultMusicVolume();

  void PlayMusic(const std::string& clip);
  void PauseMusic() { currentMusic_.Pause(); }
  void ResumeMusic() { currentMusic_.Resume(); }
  const MusicTrack& CurrentMusic() const { return currentMusic_; }

 private:
  void OnEnable() override;
  void Start() override;

  void OnMenuScreenShow(const Events::MenuScreenShowEvent& event);
  void OnSceneLoaded(const Events::SceneLoadedEvent& event);
  void PlayMusicAtScene(std::string_view scene);
  void PlayCityMusic(const std::vector<MusicData>& tracks, std::string_view kind);

  std::map<std::string, float> musicTime_;
  MusicTrack currentMusic_;
};

}  // namespace Crownspire::Sound
