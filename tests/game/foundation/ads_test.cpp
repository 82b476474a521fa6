/*
 * Plays ads through a launched game and a placeholder SDK, and checks rewards, music, keys,
 * spacing, retries, the banner and consent. AdsTest begins with consent already answered and a
 * video loaded; WatchVideo then shows it, waits, closes it and hands back the events heard.
 * ConsentTest launches nothing by itself, because the lookup's reply has to be set before a launch
 * and the player's answer may take effect only at the next one.
 */
#include "engine/input/input.h"
#include "game/economy/saves/save_system.h"
#include "game/foundation/ads/mobile_ads_manager.h"
#include "game/foundation/ads/placeholder_ad.h"
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/legal/legal_manager.h"
#include "game/foundation/platform/mobile.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/sound/music_player.h"
#include "game/support/game_test.h"
#include "services/ads/placeholder_ad_sdk.h"
#include "services/http/scripted_server.h"

namespace Crownspire::Ads {
namespace {

using Enums::VideoAdSources;
using Legal::LegalManager;
using testing::ElementsAre;

Ref<MobileAdsManager> Manager() {
  return MobileAdsManager::Instance();
}

// The cast to a reference throws std::bad_cast if the platform holds some other ad service, so a
// wrong setup fails at once.
Services::PlaceholderAdSdk& Sdk() {
  return dynamic_cast<Services::PlaceholderAdSdk&>(*Utils::Mobile::Get().Ads);
}

// Writes opening, reward and closing into one list, so a single comparison checks their number and
// their order.
struct VideoLog : Component {
  void OnEnable() override {
    Utils::ListenWhileActive<Events::VideoAdOpenedEvent>(this, &VideoLog::OnOpened);
    Utils::ListenWhileActive<Events::VideoAdClosedEvent>(this, &VideoLog::OnClosed);
    Utils::ListenWhileActive(this, &VideoLog::OnReward);
  }
  void OnOpened() { Lines.push_back("opened"); }
  void OnClosed() { Lines.push_back("closed"); }
  void OnReward(const Events::VideoAdRewardEvent& event) { Lines.push_back(Enums::Name(event.AdSource)); }

  std::vector<std::string> Lines;
};

/// The second launch of a player who has answered the question about consent.
struct AdsTest : GameTest {
  void SetUp() override {
    Launch();
    // Where consent is required, ads start at the launch after the answer, so a single launch
    // would leave AwaitVideo waiting.
    LegalManager::Instance()->MarkAskedAboutConsent();
    Quit();
    Launch();
    AwaitVideo();
  }

  void AwaitVideo() {
    WaitUntil("a loaded video", [] { return Manager()->VideoAvailable(); });
  }

  // Needs a loaded video. The result refers into the new log component, so read it before that
  // object is destroyed.
  const std::vector<std::string>& WatchVideo(double seconds) {
    const auto& log = GameObject::Create("VideoLog").AddComponent<VideoLog>();
    EXPECT_TRUE(Manager()->ShowRewardAd(VideoAdSources::Testing));
    Wait(seconds);
    Tap("CloseAd");
    Step(3);
    return log.Lines;
  }
};

TEST_F(AdsTest, AWatchedVideoPaysExactlyOnceAlsoAfterARestartWithAnotherSave) {
  // A tenth of a second past the full length is enough to earn the reward, which is logged between
  // opening and closing.
  EXPECT_THAT(WatchVideo(PlaceholderAd::VideoSeconds + 0.1), ElementsAre("opened", "Testing", "closed"));

  // This Ref turns false once the old manager is destroyed, which proves that the second video is
  // paid by a new one. A reward paid twice would add another "Testing" line.
  const Ref<MobileAdsManager> before = Manager();
  const Saves::OnlineSaveData save = *Saves::SaveSystem::Instance()->GetLastSave();
  Utils::DataShareSystem::Instance()->ResetGameWithSave(save);
  WaitFor("CloudLoadedPopup");
  ASSERT_FALSE(before);
  AwaitVideo();
  EXPECT_THAT(WatchVideo(PlaceholderAd::VideoSeconds + 0.1), ElementsAre("opened", "Testing", "closed"));
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndTheNextOneLoads) {
  // One second short of the full length leaves out the reward line. The next video is then ready
  // without further waiting.
  EXPECT_THAT(WatchVideo(PlaceholderAd::VideoSeconds - 1), ElementsAre("opened", "closed"));
  EXPECT_TRUE(Manager()->VideoAvailable());
}

TEST_F(AdsTest, AVideoHoldsTheMusicTheBackKeyAndOtherAdsUntilItCloses) {
  // The track is taken before the ad opens, so both later checks concern the same piece of music.
  const MusicTrack music = Sound::MusicPlayer::Instance()->CurrentMusic();
  Manager()->ShowRewardAd(VideoAdSources::Testing);
  Step(3);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(Manager()->ShowInterstitialAd());

  Input::PostKey(Key::Back);
  Step();
  // The key closes the ad but is hidden from the rest of the game; otherwise the screen underneath
  // would react to the same press.
  EXPECT_FALSE(Input::BackPressed());
  Step(3);
  EXPECT_EQ(Drive::FindVisible("VideoAd"), nullptr);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AdsTest, InterstitialsAreSpacedApart) {
  ASSERT_TRUE(Manager()->CanShowInterstitial());
  int finished = 0;
  Manager()->ShowInterstitialAd([&finished] { ++finished; });
  WaitFor("ContinueAd");
  Tap("ContinueAd");
  Step(3);
  EXPECT_EQ(finished, 1);
  // The two absences add up to 300 seconds: after 295 another interstitial is still refused, after
  // 300 it is allowed.
  Away(295);
  EXPECT_FALSE(Manager()->CanShowInterstitial());
  Away(5);
  EXPECT_TRUE(Manager()->CanShowInterstitial());
}

TEST_F(AdsTest, AFailedLoadIsRetriedOnceFifteenSecondsAfterTheLatestFailure) {
  ExpectError("Reward Ad failed to load, error: No fill");
  Sdk().SetLoadFailure("No fill");
  // The video loaded during SetUp still plays; the failure strikes the load that follows it.
  WatchVideo(0.1);
  Wait(10);
  // This refused request, ten seconds after the first failure, brings on another failure and
  // restarts the wait. The retry is thus due at about 25 seconds, not 15: at 24.5 nothing is
  // loaded, at 25.5 a video is.
  EXPECT_FALSE(Manager()->ShowRewardAd(VideoAdSources::Testing));
  Sdk().SetLoadFailure(std::nullopt);
  Wait(14.5);
  EXPECT_EQ(Manager()->RewardAdState(), AdState::None);
  Wait(1);
  EXPECT_TRUE(Manager()->VideoAvailable());
}

TEST_F(AdsTest, TheBannerShowsOnlyWhileItIsWanted) {
  EXPECT_EQ(Drive::FindVisible("BannerAd"), nullptr);
  Manager()->ShowBannerAd();
  EXPECT_EQ(Find("BannerAd").Transform().Size().Y / 2, Manager()->GetBannerHeightInPixels());
  Manager()->HideBannerAd();
  EXPECT_EQ(Drive::FindVisible("BannerAd"), nullptr);
  // Hiding does not unload the banner, so it remains ready to be shown again.
  EXPECT_EQ(Manager()->BannerAdState(), AdState::Loaded);
}

TEST_F(AdsTest, ARefusalMarksEveryLaterRequest) {
  EXPECT_TRUE(Sdk().LastRequest().Extras.empty());
  EXPECT_FALSE(LegalManager::Instance()->ToggleUserConsent());
  // The video on hand was requested before the refusal. Watching it makes the manager request the
  // next one, and that request carries the mark.
  WatchVideo(0.1);
  EXPECT_THAT(Sdk().LastRequest().Extras, ElementsAre(testing::Pair("npa", "1")));
}

std::string Reply(std::string_view status, std::string_view body) {
  // The length is counted from the body, so the client knows where the reply ends; "no" gives 2.
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

constexpr std::string_view OutsideEea = R"({"is_request_in_eea_or_unknown": false})";

struct ConsentTest : GameTest {
  // The address must be overridden before the launch that uses it. A server passed as a temporary
  // lives until this call returns, which covers the launch and the three frames after it.
  void LookUpAt(const Testing::ScriptedServer& server) {
    Json settings = Utils::ResourceLoader::ReadData("LegalSettings");
    settings.Set("EeaLookupOrigin", "http://127.0.0.1" + server.PortSuffix());
    Utils::ResourceLoader::OverrideData("LegalSettings", settings);
    Launch();
    Step(3);
  }

  /// As the consent popup does it.
  void Answer(bool consent) {
    LegalManager::Instance()->SetUserConsent(consent);
    LegalManager::Instance()->MarkAskedAboutConsent();
  }
};

TEST_F(ConsentTest, OnlyAPlainNoFromTheLookupLiftsTheNeedForConsent) {
  // Each reply misses in one way: a plain true, a string instead of a boolean, an array instead of
  // an object, text that is not JSON, and the right body under an error status.
  for (const std::string& reply : {Reply("200 OK", R"({"is_request_in_eea_or_unknown": true})"),
                                   Reply("200 OK", R"({"is_request_in_eea_or_unknown": "false"})"),
                                   Reply("200 OK", "[false]"), Reply("200 OK", "no"), Reply("500 Oops", OutsideEea)}) {
    LookUpAt(Testing::ScriptedServer(reply));
    EXPECT_TRUE(LegalManager::Instance()->IsConsentRequired()) << reply;
    EXPECT_FALSE(LegalManager::Instance()->HasAskedAboutConsent()) << reply;
    Quit();
  }
  LookUpAt(Testing::ScriptedServer(Reply("200 OK", OutsideEea)));
  EXPECT_FALSE(LegalManager::Instance()->IsConsentRequired());
  Answer(true);
  // With consent not required, the answer starts the ads within the same launch.
  EXPECT_TRUE(Manager()->IsInitialized());
}

TEST_F(ConsentTest, WhereConsentIsRequiredAdsStartAtTheLaunchAfterTheAnswer) {
  Launch();
  // A refusal is an answer too: it does not keep ads from starting at the next launch, but their
  // requests then carry "npa".
  Answer(false);
  Step(3);
  EXPECT_FALSE(Manager()->ShowRewardAd(VideoAdSources::Testing));
  EXPECT_FALSE(Manager()->IsInitialized());
  Quit();
  Launch();
  EXPECT_TRUE(Manager()->IsInitialized());
  EXPECT_TRUE(Sdk().LastRequest().Extras.contains("npa"));
}

TEST_F(ConsentTest, ARefusalOutlastsALaterAnswerFromOutsideTheEea) {
  Launch();
  LegalManager::Instance()->SetUserConsent(false);
  Quit();
  LookUpAt(Testing::ScriptedServer(Reply("200 OK", OutsideEea)));
  ASSERT_FALSE(LegalManager::Instance()->IsConsentRequired());
  // The stored refusal counts even where consent is not required.
  EXPECT_FALSE(LegalManager::Instance()->HasConsent());
}

}  // namespace
}  // namespace Crownspire::Ads
