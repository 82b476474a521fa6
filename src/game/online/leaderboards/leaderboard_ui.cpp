/*
 * Runs the leaderboard window as a state machine with a waiting state, an error state and one
 * state per board. Opening the window or pressing a tab leads to Load, which fetches the rows and
 * then the player's own row. ShowBoard numbers the rows, stores both results in rows_ and meData_
 * and enters the board's state; OnRowReveal later fills the visible rows from them. A failure ends
 * in ShowError, and Retry repeats the press of the stored tab.
 */
#include "game/online/leaderboards/leaderboard_ui.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/kit/kit.h"
#include "engine/locale/localization.h"
#include "engine/prefs/prefs.h"
#include "game/clans/clans_service.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/failure_term.h"
#include "game/online/cloud_service.h"
#include "game/online/current_save.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Cloud::CloudService;
using Cloud::LeaderboardData;
using OwnRow = std::optional<LeaderboardData>;
using UiStates = LeaderboardUi::UiStates;
namespace PrefNames = Utils::PrefNames;

/// For this many seconds, opening the window again waits for the load that is under way.
constexpr int RequestTimeout = 5;
constexpr float TabFadeTime = 0.3f;

constexpr const char* MonthTerms[] = {"month.january",   "month.february", "month.march",    "month.april",
                                      "month.may",       "month.june",     "month.july",     "month.august",
                                      "month.september", "month.october",  "month.november", "month.december"};

UiStates StoredTab() {
  const auto stored = static_cast<UiStates>(
      SecurePrefs::GetInt(PrefNames::LastLeaderboardTabOpened, static_cast<int>(UiStates::Prestige)));
  // Only a board is ever stored. Anything else would leave the window waiting, with its tabs locked, for no load.
  return stored == UiStates::Tower || stored == UiStates::Clans ? stored : UiStates::Prestige;
}

bool HasCrownsForRating(double crowns) {
  return crowns >= Utils::OtherSettings::Get().PrestigeForRating;
}

double MyCrowns() {
  return Utils::ScoreSystem::Instance()->AllCrowns();
}

// Shapes the player's clan as a leaderboard row. The clan's id goes into UserId, by which
// ShowOwnRow finds it in the list, and no place is set here. Without a clan the result is empty
// and the own row stays hidden.
Promise<OwnRow> LoadMyClanRow() {
  return Clans::ClansService::Instance()->GetMyClan(true).Then(
      [](const std::optional<Clans::ClanInfo>& clan) -> OwnRow {
        if (!clan) return std::nullopt;
        return LeaderboardData{.UserId = clan->Id,
                               .DisplayName = clan->Name,
                               .Score = static_cast<float>(clan->Prestige),
                               .Country = clan->Location,
                               .IsPrestige = true};
      });
}

Promise<CloudService::Rows> LoadRows(UiStates board, const std::string& city) {
  if (board == UiStates::Tower) return CloudService::LoadTowerLeaderboard(city);
  return board == UiStates::Clans ? CloudService::LoadClansLeaderboard() : CloudService::LoadPrestigeLeaderboard();
}

Promise<OwnRow> LoadOwnRow(UiStates board, const std::string& city) {
  if (board == UiStates::Tower) return CloudService::LoadMeInTowerLeaderboard(city);
  return board == UiStates::Clans ? LoadMyClanRow() : CloudService::LoadMeInPrestigeLeaderboard();
}

// Place 7 gives "7.", while 0 or -1 gives ">" and the board's size, for a player or clan with no
// known place.
std::string PlaceText(std::int64_t place) {
  return place > 0 ? fmt::format("{}.", place) : fmt::format(">{}", CloudService::LeaderboardSize);
}

template <class Row>
GameObject& MakeRow() {
  return Make<Row>("Row");
}

}  // namespace

void LeaderboardUi::Awake() {
  scroller_->OnElementReveal.Connect(this, [this](GameObject& row, int index) { OnRowReveal(row, index); });
  Localization::LanguageChanged().Connect(this, [this] { UpdateTooltips(); });

  const auto addState = [this](UiStates state, const std::function<void(bool)>& setShown) {
    stateMachine_.Add(state, {.Enter = [setShown](UiStates, UiStates) { setShown(true); },
                              .Exit = [setShown](UiStates, UiStates) { setShown(false); }});
    // Each part starts hidden, so that only the state set at the end of Awake is on screen.
    setShown(false);
  };
  addState(UiStates::Loading, [this](bool shown) { SetLoading(shown); });
  addState(UiStates::Error, [this](bool shown) { errorPanel_->SetActive(shown); });
  for (const BoardTab& tab : tabs_) addState(tab.Board, [this, &tab](bool shown) { SetBoardShown(tab, shown); });
  stateMachine_.Set(UiStates::Loading);
}

void LeaderboardUi::OnEnable() {
  const UiStates board = StoredTab();
  SelectTab(board, false);
  const bool backFromClanProfile = Prefs::GetInt(PrefNames::LeadeboardNeedUpdateAfterOpen, 1) == 0;
  if (backFromClanProfile) Prefs::SetInt(PrefNames::LeadeboardNeedUpdateAfterOpen, 1);
  // A clans' board that is still up keeps its rows and needs no request. In any other state, such
  // as Error, the board is loaded as usual.
  if (backFromClanProfile && stateMachine_.CurrentState() == UiStates::Clans) return;
  Load(board);
}

void LeaderboardUi::SetLoading(bool loading) {
  loadingSpinner_->SetActive(loading);
  for (const BoardTab& tab : tabs_) tab.Button->GetComponent<Button>()->SetInteractable(!loading);
}

// Reads rows_ and meData_, so both must be stored before a board's state is entered. The notice
// and the own rows lie inside mainPanel_, so their settings don't matter while it is hidden.
void LeaderboardUi::SetBoardShown(const BoardTab& tab, bool shown) {
  mainPanel_->SetActive(shown);
  tab.Tooltip->SetActive(shown);
  emptyNotice_->SetActive(rows_.empty());
  mePanel_->SetActive(meData_.has_value());
  meRow_->Object().SetActive(tab.Board != UiStates::Clans);
  myClanRow_->Object().SetActive(tab.Board == UiStates::Clans);
}

void LeaderboardUi::SelectTab(UiStates board, bool animated) {
  for (BoardTab& tab : tabs_) {
    // A fade still running from an earlier press would keep writing its colour over the new one.
    tab.Fade.Kill();
    Box& face = *tab.Button->GetComponent<Box>();
    const Color from = face.GetColor();
    tab.Button->GetComponent<Kit::Tab>()->SetSelected(tab.Board == board);
    if (!animated) continue;
    const auto blend = [&face, from, to = face.GetColor()](float share) { face.SetColor(Lerp(from, to, share)); };
    // Puts the old colour back at once, so that the new one doesn't flash before the fade's first
    // step.
    blend(0);
    tab.Fade = Tween::Float(face, 0, 1, TabFadeTime, blend).SetEase(Ease::OutSine);
  }
}

void LeaderboardUi::OnTabPressed(UiStates board) {
  if (stateMachine_.CurrentState() == board) return;
  Sound::SoundSystem::Instance()->PlayClickSound();
  SelectTab(board, true);
  // Stored before the load, because ShowBoard compares the arriving board with it.
  SecurePrefs::SetInt(PrefNames::LastLeaderboardTabOpened, static_cast<int>(board));
  Load(board);
}

// In the Error state no board is current, so OnTabPressed doesn't ignore this as a press on the
// open tab.
void LeaderboardUi::Retry() {
  OnTabPressed(StoredTab());
}

void LeaderboardUi::UpdateTooltips() {
  if (HasCrownsForRating(MyCrowns())) {
    prestigeText_->SetTerm("leaderboard.prestige_hint");
  } else {
    prestigeText_->SetTerm("leaderboard.need_crowns", {std::to_string(Utils::OtherSettings::Get().PrestigeForRating)});
  }
  if (const Locations::LocationInfo* city = Utils::DataShareSystem::Instance()->CurrentLocation) {
    const CivilTime now = Time::UtcNow().Civil();
    // Civil months count from 1 and the terms from 0, so June, month 6, reads index 5.
    const std::string month =
        Localization::Format("leaderboard.month", Localization::Get(MonthTerms[now.Month - 1]), now.Year);
    towersText_->SetText(fmt::format("{} – {}", city->DisplayName(), month));
  }
}

void LeaderboardUi::Load(UiStates board) {
  // A load begun 3 seconds ago and still unanswered makes this call do nothing; once 5 seconds
  // have passed, a new one starts.
  if (waitResponse_ && (Time::UtcNow() - requestStartTime_).TotalSeconds() < RequestTimeout) return;
  waitResponse_ = true;
  requestStartTime_ = Time::UtcNow();
  stateMachine_.Set(UiStates::Loading);

  const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
  LoadRows(board, city)
      .While(this)
      .Then([this, board, city](const Rows& rows) {
        return LoadOwnRow(board, city).While(this).Then([this, board, rows](const OwnRow& me) {
          ShowBoard(board, rows, me);
        });
      })
      .Finally([this] { waitResponse_ = false; })
      .Catch([this](const std::exception& error) { ShowError(error); });
}

void LeaderboardUi::ShowError(const std::exception& error) {
  Kit::SetNoticeTerm(*errorPanel_, Cloud::FailureTerm(error, "leaderboard.error"));
  stateMachine_.Set(UiStates::Error);
}

void LeaderboardUi::ShowBoard(UiStates board, Rows rows, OwnRow me) {
  if (board == UiStates::Prestige) {
    // Must come before the numbering, which goes by position. With a threshold of 10, scores of
    // 50, 12 and 8 leave two rows, at places 1 and 2.
    std::erase_if(rows, [](const LeaderboardData& row) { return !HasCrownsForRating(row.Score); });
  }
  for (std::int64_t place = 0; LeaderboardData & row : rows) row.Place = ++place;
  rows_ = std::move(rows);
  meData_ = std::move(me);

  if (meData_) ShowOwnRow(board);
  UpdateTooltips();
  // After a slow reply the player may have moved on, and the lit tab must name what is shown.
  if (board != StoredTab()) SelectTab(board, true);
  stateMachine_.Set(board);
  scroller_->Init(board == UiStates::Clans ? MakeRow<ClanLeaderboardRow> : MakeRow<LeaderboardRow>,
                  static_cast<int>(rows_.size()));
}

void LeaderboardUi::ShowOwnRow(UiStates board) {
  LeaderboardData& me = *meData_;
  // The place in the list wins over the one that came with the own row, so that both rows of the
  // same player agree.
  if (const auto listed = std::ranges::find(rows_, me.UserId, &LeaderboardData::UserId); listed != rows_.end()) {
    me.Place = listed->Place;
  } else {
    if (me.Place <= 0) me.Place = -1;
    if (board == UiStates::Prestige) me.Score = static_cast<float>(MyCrowns());
  }
  if (board == UiStates::Clans) return myClanRow_->SetRow(PlaceText(me.Place), me);

  // A copy, so that the name from the save and the hidden place change only the row on screen, and
  // not meData_ or the event below.
  LeaderboardData shown = me;
  const Saves::OnlineSaveData* save = Cloud::CurrentSave();
  if (save != nullptr && !save->PlayerDisplayName.empty()) shown.DisplayName = save->PlayerDisplayName;
  const bool ranked = board != UiStates::Prestige || HasCrownsForRating(MyCrowns());
  if (!ranked) shown.Place = -1;
  meRow_->SetRow(ranked ? PlaceText(me.Place) : Localization::Get("leaderboard.no_place"), shown);
  // The event carries a pointer into meData_, which the next ShowBoard overwrites, so a listener
  // must not keep it.
  if (board == UiStates::Prestige) Utils::TriggerEvent(Events::MyPrestigeRatingUpdated{&me});
}

void LeaderboardUi::OnRowReveal(GameObject& row, int index) const {
  const LeaderboardData& data = rows_.at(index);
  // The call is virtual, so a clan row runs its own SetRow through the base type. On the clans'
  // board both ids are clan ids, and the player's clan is the one highlighted.
  row.GetComponent<LeaderboardRow>()->SetRow(data, meData_ && meData_->UserId == data.UserId);
}

}  // namespace Crownspire::UI::LocationTabs
