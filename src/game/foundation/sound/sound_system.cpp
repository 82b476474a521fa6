/*
 * Turns game events into short sounds: a handler looks at its event, picks a clip name from the
 * sound list and passes it to Audio. OnEnable ties the handlers to their events, and the click and
 * shake sounds are played by direct call. Nothing is remembered between events: the streak comes
 * with the hit, and the city and scene are looked up when needed.
 */
#include "game/foundation/sound/sound_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/events/screen_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/sound/sound_lists.h"

namespace Crownspire::Sound {
namespace {

// Compared with the current location's name, so it has to match that name letter for letter.
constexpr std::string_view ItalyName = "Italy";

const SoundsList& Clips() {
  return *Utils::ResourceLoader::GetData<SoundsList>("SoundsList");
}

}  // namespace

void SoundSystem::PlayClickSound() {
  Audio::PlaySound(Clips().ClickSound);
}

void SoundSystem::PlayShakeSound() {
  Audio::PlaySound(Clips().DailyGiftShake);
}

void SoundSystem::OnCreated() {
  // A broken list is reported at start-up, not at the first click.
  Clips();
}

void SoundSystem::OnEnable() {
  Utils::ListenWhileActive(this, &SoundSystem::OnCoinsChanged);
  Utils::ListenWhileActive(this, &SoundSystem::OnBlockHit);
  Utils::ListenWhileActive(this, &SoundSystem::OnGameOver);
  // Achievements and quests share one handler without a parameter, so the event type has to be
  // named.
  Utils::ListenWhileActive<Events::AchievementCompleteEvent>(this, &SoundSystem::OnGemsEarned);
  Utils::ListenWhileActive<Events::QuestCompleteEvent>(this, &SoundSystem::OnGemsEarned);
  Utils::ListenWhileActive(this, &SoundSystem::OnPassiveIncome);
  Utils::ListenWhileActive(this, &SoundSystem::OnPopupShow);
}

void SoundSystem::OnCoinsChanged(const Events::CoinsChanged& event) {
  // Crowns have fractions, and only passing a whole number counts: 2.9 to 3.1 plays the sound, 3.1
  // to 3.8 does not. A gain of several crowns at once plays it once, and a loss plays nothing.
  const bool newCrown = std::floor(event.NewCrowns) > std::floor(event.PrevCrowns);
  if (newCrown && Scenes::ActiveName() == Utils::SceneSystem::LocationSceneName) {
    Audio::PlaySound(Clips().NewPrestigeLevel);
  }
}

void SoundSystem::OnBlockHit(const Events::BlockHitEvent& event) {
  using enum Enums::HitTypes;
  if (event.HitType == Miss) return;
  // In Italy it is the Good hits that climb the scale.
  const bool inItaly = Utils::DataShareSystem::Instance()->CurrentLocationName() == ItalyName;
  // Outside Italy a Perfect hit climbs the scale and a Good one plays GoodHit; in Italy the two
  // change places. A Normal hit sounds the same everywhere.
  if (event.HitType == (inItaly ? Good : Perfect)) {
    PlayPerfectHitSound(event.StreakCount);
  } else {
    Audio::PlaySound(event.HitType == Normal ? Clips().NormalHit : Clips().GoodHit);
  }
}

void SoundSystem::OnGameOver(const Events::GameOverEvent& event) {
  Audio::PlaySound(event.IsBestResult ? Clips().TowerRecord : Clips().GameOver);
}

void SoundSystem::OnGemsEarned() {
  Audio::PlaySound(Clips().GemsPicked);
}

void SoundSystem::OnPassiveIncome(const Events::PassiveIncomeEvent& event) {
  // Income that is collected automatically stays silent.
  if (!event.AutoCollect) Audio::PlaySound(Clips().CoinsPicked);
}

void SoundSystem::OnPopupShow(const Events::PopupShowEvent& event) {
  if (event.Screen == Enums::Popups::GiftSuccess) Audio::PlaySound(Clips().DailyGiftReceived);
  if (event.Screen == Enums::Popups::WonderReceived) Audio::PlaySound(Clips().WonderReceived);
}

void SoundSystem::PlayPerfectHitSound(int streakCount) {
  const std::vector<std::string>& scale = Clips().PerfectHit;
  // The first hit of a streak plays the first clip, and the scale starts over after its last: with
  // 8 clips, streak 8 takes index 7 and streak 9 takes index 0. Counts below 1 are treated as 1,
  // since a negative number would turn into a huge unsigned one in the remainder.
  Audio::PlaySound(scale[(std::max(streakCount, 1) - 1) % scale.size()]);
}

}  // namespace Crownspire::Sound
