/*
 * Builds the music and sound lists from their JSON assets. Volume and fade time may be left out,
 * while a sound list without clips for perfect hits is rejected.
 */
#include "game/foundation/sound/sound_lists.h"

namespace Crownspire::Sound {

MusicData MusicData::FromJson(const Json& json) {
  return {json["LocationName"].AsString(), json["Music"].AsString()};
}

MusicList MusicList::FromJson(const Json& json) {
  MusicList list;
  // The fallback is the value that the new list already holds, so the defaults stand only in the
  // struct: without these keys the volume is 0.7 and the fade 1.5.
  list.GlobalMusicVolume = json["GlobalMusicVolume"].Or(list.GlobalMusicVolume);
  list.FadeTime = json["FadeTime"].Or(list.FadeTime);
  list.MainMenuMusic = json["MainMenuMusic"].AsString();
  list.LocationsMusicList = json["LocationsMusicList"].AsList<MusicData>();
  list.TowerMusicList = json["TowerMusicList"].AsList<MusicData>();
  return list;
}

SoundsList SoundsList::FromJson(const Json& json) {
  // SoundSystem takes a remainder by the size of this list, which must therefore never be zero.
  if (json["PerfectHit"].Items().empty()) json["PerfectHit"].Fail("needs at least one clip");
  return {.ClickSound = json["ClickSound"].AsString(),
          .DailyGiftShake = json["DailyGiftShake"].AsString(),
          .DailyGiftReceived = json["DailyGiftReceived"].AsString(),
          .NewPrestigeLevel = json["NewPrestigeLevel"].AsString(),
          .WonderReceived = json["WonderReceived"].AsString(),
          .CoinsPicked = json["CoinsPicked"].AsString(),
          .GemsPicked = json["GemsPicked"].AsString(),
          .GameOver = json["GameOver"].AsString(),
          .TowerRecord = json["TowerRecord"].AsString(),
          .NormalHit = json["NormalHit"].AsString(),
          .GoodHit = json["GoodHit"].AsString(),
          .PerfectHit = json["PerfectHit"].AsList<std::string>()};
}

}  // namespace Crownspire::Sound
