#pragma once

#include <string>
#include <vector>

#include "base/json.h"

/// The data assets that say which clip plays when. A clip is named by its path in the audio bundle, without ".ogg".
namespace Crownspire::Sound {

struct MusicData {
  std::string LocationName;
  std::string Music;

  static MusicData FromJson(const Json& json);
};

struct MusicList {
  float GlobalMusicVolume = 0.7f;
  float FadeTime = 1.5f;
  std::string MainMenuMusic;
  std::vector<MusicData> LocationsMusicList;
  std::vector<MusicData> TowerMusicList;

  static MusicList FromJson(const Json& json);
};

struct SoundsList {
  std::string ClickSound;
  std::string DailyGiftShake;
  std::string DailyGiftReceived;
  std::string NewPrestigeLevel;
  std::string WonderReceived;
  std::string CoinsPicked;
  std::string GemsPicked;
  std::string GameOver;
  std::string TowerRecord;
  std::string NormalHit;
  std::string GoodHit;
  /// The scale that a streak climbs; never empty.
  std::vector<std::string> PerfectHit;

  static SoundsList FromJson(const Json& json);
};

}  // namespace Crownspire::Sound
