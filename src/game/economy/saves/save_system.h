#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/promise.h"
#include "game/economy/optional_clock.h"
#include "game/economy/saves/save_data.h"
#include "game/economy/saves/save_stores.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct AvatarPurchaseEvent;
struct AvatarSelectEvent;
struct DisplayNameChanged;
struct GameOverEvent;
struct ImprovementActivateEvent;
struct MyPrestigeRatingUpdated;
struct VideoAdRewardEvent;
}  // namespace Crownspire::Events

namespace Crownspire::Saves {

/// Loads the game before the first frame and hands it to the other managers; saves it on a clock and on many events.
class SaveSystem : public Utils::PersistentSingleton<SaveSystem> {
 public:
  static constexpr int AutoSaveTime = 300;
  /// While saves fail, the newest game is tried again this often.
  static constexpr int RetrySaveTime = 5;

  /// The live record; none before the load. It and its city records stay at their addresses from save to save.
  /// Fields that no manager holds, such as the tutorials' flags, are changed here and go out with the next save.
  OnlineSaveData* GetLastSave() { return lastSave_ ? &*lastSave_ : nullptr; }

  /// The file, the preference copy and the cloud. A store that fails is logged and doesn't stop the others.
  void SaveToAllLocation();
  void SaveOnlyToFile();
  void SaveOnlyToPrefs();
  /// Needs a social login and, unless it is forced, the player's autosave switch. Resolves once it is written.
  Promise<> SaveOnlyToCloud(bool force);
  /// The last save to this device that was tried reached no store: the next load would not give it.
  bool IsFailing() const { return savesFailing_; }
  /// Why the saves above write nothing now, and return at once; empty while they write.
  std::string_view WhyNothingIsSaved() const;

  /// Stores another game for the restart that follows. Nothing is saved over it from here on.
  /// When no store takes it, or a newer version's save stands there, the answer is false and the present game goes on.
  bool SetLastSave(const OnlineSaveData& save);
  /// Deletes the stored game, for the quit that follows. Nothing is saved from here on.
  void DeleteAll();

  /// A save from a newer version of the game stands in the stores on this device. This game plays a new game then,
  /// and writes nothing over it, not even in the cloud.
  bool KeepsNewerSave() const { return keepsNewerSave_; }
  /// Tells the player why nothing is saved, and what to do.
  static void TellAboutNewerSave();

  /// A record of the game as it is now.
  OnlineSaveData PrepareSave() const;
  /// The record of a new game.
  static OnlineSaveData GetDefaultSave();

 private:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override {
    autosaveTimer_.Drop();
    retryTimer_.Drop();
  }
  void Start() override { LoadAll(); }
  void OnFocus(bool focused) override;
  void Update() override;

  void LoadAll();
  void RestoreBuildings();
  bool CanSave() const { return lastSave_ && !retired_ && !keepsNewerSave_; }
  void StartAutosaveTimer();
  void TellHowTheGameCameBack(LoadOutcome outcome, bool accountKnown) const;
  /// A save that no store took is told at once and tried again until one does.
  void NoteSaveResult(bool stored);

  void OnAvatarSelect(const Events::AvatarSelectEvent& event);
  void OnAvatarPurchase(const Events::AvatarPurchaseEvent& event);
  void OnDisplayNameChanged(const Events::DisplayNameChanged& event);
  void OnGameOver(const Events::GameOverEvent& event);
  void OnImprovementActivate(const Events::ImprovementActivateEvent& event);
  void OnVideoAdReward(const Events::VideoAdRewardEvent& event);
  void OnMyRatingUpdated(const Events::MyPrestigeRatingUpdated& event);
  void RecordLeaderboardPlace(int place);

  std::optional<OnlineSaveData> lastSave_;
  OptionalClock autosaveTimer_;
  OptionalClock retryTimer_;
  bool savesFailing_ = false;
  /// The stores no longer hold the game that the managers run.
  bool retired_ = false;
  bool keepsNewerSave_ = false;
};

}  // namespace Crownspire::Saves
