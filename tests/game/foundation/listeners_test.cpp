/*
 * Raises game events by hand and checks what the sound system, the music player and the analytics
 * system make of them. Sounds are recorded by clip name in the order played, and analytics are
 * read back from the file they were written to. A manager listens only after its Instance has been
 * called, so each test calls the ones it needs before raising events.
 */
#include "base/text.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/scenes.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/cities/locations_list.h"
#include "game/foundation/analytics/analytics_system.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/sound/music_player.h"
#include "game/foundation/sound/sound_system.h"
#include "game/support/game_test.h"

namespace Crownspire {
namespace {

using enum Enums::HitTypes;
using testing::ElementsAre;
using Utils::TriggerEvent;

/// An engine with only the managers that a test asks for, so that nothing else answers its events.
struct Listeners : testing::Test, Tracked {
  Listeners() {
    UserFolders::Open(Folder.Path());
    Audio::SoundPlayed().Connect(this, [this](std::string_view clip) { Sounds.emplace_back(clip); });
  }
  // This body runs before the members are destroyed, so audio and the user folders are closed
  // while the engine and the temporary folder still exist.
  ~Listeners() override {
    Audio::Close();
    UserFolders::Close();
  }

  static void BeIn(std::string_view city) {
    Utils::DataShareSystem::Instance()->CurrentLocation = Locations::LocationsList::Shipped().GetByName(city);
  }
  static void Hit(Enums::HitTypes type, int streak = 0) {
    TriggerEvent(Events::BlockHitEvent{.HitType = type, .StreakCount = streak});
  }

  Files::TemporaryFolder Folder;
  Runtime Engine;
  std::vector<std::string> Sounds;
};

TEST_F(Listeners, StreaksClimbTheScaleAndInItalyItIsTheGoodHitsThatDo) {
  Sound::SoundSystem::Instance();
  for (const char* city : {"Egypt", "Italy"}) {
    BeIn(city);
    Hit(Miss);
    Hit(Normal);
    Hit(Good, 2);
    Hit(Perfect, 9);
  }
  // A miss is silent. In Egypt the perfect hit takes its clip from the streak and the good hit has
  // a fixed sound; in Italy the two change places. A streak of 2 plays clip 2, while 9 comes round
  // to clip 1.
  EXPECT_THAT(Sounds, ElementsAre("effects/hit_normal", "effects/hit_good", "effects/hit_perfect_1",
                                  "effects/hit_normal", "effects/hit_perfect_2", "effects/hit_good"));
}

TEST_F(Listeners, CoinsSoundOnlyWhenPickedByHandAndCrownsOnlyInACity) {
  Sound::SoundSystem::Instance();
  TriggerEvent(Events::PassiveIncomeEvent{.AutoCollect = true});
  TriggerEvent(Events::PassiveIncomeEvent{.AutoCollect = false});
  // Passing the second crown makes no sound here, because no city is loaded yet.
  TriggerEvent(Events::CoinsChanged{.PrevCrowns = 1.9f, .NewCrowns = 2.1f});
  // An empty scene under this name is enough to count as a city. The load takes effect in the
  // following step.
  Scenes::Register("Location", [] {});
  Scenes::Load("Location");
  Engine.Step();
  // 2.9 to 3.1 completes the third crown and sounds; 3.1 to 3.9 completes none and stays silent.
  TriggerEvent(Events::CoinsChanged{.PrevCrowns = 2.9f, .NewCrowns = 3.1f});
  TriggerEvent(Events::CoinsChanged{.PrevCrowns = 3.1f, .NewCrowns = 3.9f});
  EXPECT_THAT(Sounds, ElementsAre("effects/coins", "effects/new_crown"));
}

TEST_F(Listeners, GiftAndWonderPopupsRewardsAndGameOversHaveTheirOwnSounds) {
  Sound::SoundSystem::Instance();
  for (const Enums::Popups popup :
       {Enums::Popups::GiftSuccess, Enums::Popups::DailyBox, Enums::Popups::WonderReceived}) {
    TriggerEvent(Events::PopupShowEvent{popup});
  }
  TriggerEvent(Events::PopupHideEvent{Enums::Popups::GiftSuccess});
  TriggerEvent(Events::AchievementCompleteEvent{});
  TriggerEvent(Events::QuestCompleteEvent{});
  TriggerEvent(Events::GameOverEvent{.IsBestResult = true});
  TriggerEvent(Events::GameOverEvent{.IsBestResult = false});
  // Nine events give six sounds: the daily box and the hidden popup add nothing, and the two popup
  // sounds, the two for gems and one for either kind of game over make up the rest.
  EXPECT_THAT(Sounds, ElementsAre("effects/gift_received", "effects/wonder_received", "effects/gems", "effects/gems",
                                  "effects/tower_record", "effects/game_over"));
}

TEST_F(Listeners, ATrackGoesOnFromWhereItWasLeftAndStaysPausedWhileMusicIsOff) {
  const Ref<Sound::MusicPlayer> player = Sound::MusicPlayer::Instance();
  Engine.Step();
  BeIn("Island");
  TriggerEvent(Events::SceneLoadedEvent{"Location"});
  // Only audio time moves on, by 180 frames or about three seconds. That is the position expected
  // when the city's track comes back.
  for (int frame = 0; frame < 180; ++frame) Audio::Update(Time::FrameTime);
  TriggerEvent(Events::MenuScreenShowEvent{Enums::MenuScreens::Settings});
  // Opening the settings leaves the city's music playing, while the list of locations changes it
  // to the menu's.
  EXPECT_EQ(player->CurrentMusic().Clip(), "music/city_island");
  TriggerEvent(Events::MenuScreenShowEvent{Enums::MenuScreens::Locations});
  EXPECT_EQ(player->CurrentMusic().Clip(), "music/menu");

  // With the volume at zero the track is still chosen and placed at its old position, but it does
  // not play.
  Audio::SetMusicVolume(0);
  TriggerEvent(Events::SceneLoadedEvent{"Location"});
  EXPECT_NEAR(player->CurrentMusic().Position(), 3, 0.1);
  EXPECT_FALSE(player->CurrentMusic().IsPlaying());
}

void ExpectClipsExist(const Json& json) {
  if (json.IsObject()) {
    for (const auto& [name, member] : json.Members()) {
      // Strings found at any depth are taken as clip names, so LocationName, which holds a city's
      // name, has to be skipped.
      if (name != "LocationName") ExpectClipsExist(member);
    }
  } else if (json.IsArray()) {
    for (const Json& item : json.Items()) ExpectClipsExist(item);
  } else if (json.IsString()) {
    EXPECT_TRUE(AssetBundle::Open("audio")->Has(json.AsString() + ".ogg")) << json.AsString();
  }
}

TEST_F(Listeners, EveryListedClipIsShipped) {
  for (const char* list : {"MusicList", "SoundsList"}) ExpectClipsExist(Utils::ResourceLoader::ReadData(list));
}

TEST_F(Listeners, ATowerGameReportsItsHitsUnlessItWasContinued) {
  Utils::Mobile::Get().Analytics->Initialize();
  // The value 6 is cast in to stand outside the named severities; it is reported as "Undefined".
  Utils::AnalyticsSystem::Instance()->NewErrorEvent(Utils::AnalyticsMessageSeverity{6}, "odd");
  BeIn("Egypt");
  // This hit comes before the game starts and is not counted, hence "Good 0" in the result. The
  // miss is not reported either.
  Hit(Good);
  TriggerEvent(Events::GameStartEvent{});
  for (const Enums::HitTypes type : {Perfect, Normal, Perfect, Miss}) Hit(type);
  TriggerEvent(Events::GameOverEvent{});
  // A continued game adds no lines; otherwise the three counts would appear twice.
  TriggerEvent(Events::GameOverEvent{.ContinueUsed = true});

  std::vector<std::string> sent;
  for (const std::string& line :
       Strings::Split(Strings::Trim(*Files::Read(Folder.Path() + "/analytics.jsonl")), '\n')) {
    const Json event = Json::Parse(line);
    // An entry with a severity is listed by that alone, others by name and value.
    sent.push_back(event["severity"].Or(fmt::format("{} {}", event["name"].Or(""), event["value"].Or(0.0))));
  }
  EXPECT_THAT(sent, ElementsAre("Undefined", "hits:Egypt:Normal 1", "hits:Egypt:Good 0", "hits:Egypt:Perfect 2"));
}

}  // namespace
}  // namespace Crownspire
