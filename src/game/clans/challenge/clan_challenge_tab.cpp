/*
 * Loads the clan, its members and the server's time one after another, builds a ChallengeStatus
 * from them and fills the tab with it. Enabling the tab, coming back to the game, the end of the
 * day and a skipped wait all start this again through UpdateView. Between loads two clocks count
 * down on the device. The buttons follow the status: one starts a try when it is allowed, the
 * other offers to skip while a wait runs. The clan's id and the last try are kept from the load,
 * because the clicks need them later.
 */
#include "game/clans/challenge/clan_challenge_tab.h"
#include <algorithm>
#include "base/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"
#include "game/clans/clans_service.h"
#include "game/clans/members/member_row.h"
#include "game/clans/widgets/clan_texts.h"
#include "game/clans/window/clans_window.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/online_events.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/foundation/time_helper.h"
#include "game/online/cloud_service.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {

namespace PrefNames = Utils::PrefNames;
using Cloud::CloudService;

// Both clocks redraw as they tick but end differently: a new day needs fresh data from the server,
// while the end of the wait only has to free the start button.
void ClanChallengeTab::Awake() {
  scroller_->OnElementReveal.Connect(
      this, [this](GameObject& row, int index) { row.GetComponent<ChallengeRow>()->SetData(users_.at(index)); });
  dayClock_.OnSecondsChanged = waitClock_.OnSecondsChanged = [this] { ShowClocks(); };
  dayClock_.OnExpired = [this] { UpdateView(); };
  waitClock_.OnExpired = [this] { SetButtons(true, false); };
}

void ClanChallengeTab::Update() {
  dayClock_.Advance(Time::DeltaTime());
  waitClock_.Advance(Time::DeltaTime());
}

void ClanChallengeTab::OnFocus(bool focused) {
  if (focused && IsActive()) UpdateView();
}

// Locks the buttons and stops both clocks before loading, so that nothing out of date can be
// clicked or run out in the meantime.
void ClanChallengeTab::UpdateView() {
  SetButtons(false, false);
  dayClock_.Pause();
  waitClock_.Pause();
  ClansWindow::Instance()->LoadTab(*this, [this] {
    return ClansService::Instance()->RequireMyClan(true).While(this).Then(
        [this](const ClanInfo& clan) { return LoadMembers(clan); });
  });
}

Promise<> ClanChallengeTab::LoadMembers(const ClanInfo& clan) {
  SecurePrefs::DeleteKey(PrefNames::NotSendedChallenge);
  return ClansService::Instance()->GetClanUsers(clan.Id, false).While(this).Then([this, clan](const ClanUsers& users) {
    return CloudService::Instance()->GetOnlineTime().While(this).Then(
        [this, clan, users](DateTime now) { Show(clan, users, now); });
  });
}

void ClanChallengeTab::Show(const ClanInfo& clan, const ClanUsers& users, DateTime serverTime) {
  const ChallengeStatus status(clan, users, MyUserId(), serverTime);
  // This comes before any field or widget is changed, so a failure leaves the tab as UpdateView
  // prepared it.
  if (!status.LastTry) throw std::runtime_error("User not in clan");
  clanId_ = clan.Id;
  lastTry_ = *status.LastTry;
  users_ = RankUsers(users, clan, RankBy::Tower);
  ShowProgress(status, clan.ChallengeIndex());

  // Counted from the server's date and not the device's: at 22:30 server time the clock starts at
  // 5400 seconds.
  dayClock_.Reset(static_cast<float>((serverTime.Date().AddDays(1) - serverTime).TotalSeconds()));
  dayClock_.Unpause();
  // A reached target outweighs any wait. waitClock_ then stays paused, which ShowClocks takes as
  // the sign to put the day's clock on the button too.
  const bool waiting = !status.Complete && status.WaitSeconds;
  if (waiting) {
    waitClock_.Reset(static_cast<float>(*status.WaitSeconds));
    waitClock_.Unpause();
  }
  SetButtons(status.IsReady(), waiting);
  ShowClocks();
  scroller_->Init([]() -> GameObject& { return Make<ChallengeRow>("Row"); }, static_cast<int>(users_.size()));
}

void ClanChallengeTab::ShowProgress(const ChallengeStatus& status, int level) {
  const bool done = status.Complete;
  levelText_->SetTerm("clans.challenge.level", {std::to_string(level)});
  // Once the day is done the sum may lie on either side of the target, so the target stands in for
  // it: 950 of 800 reads 800/800.
  targetHeightText_->SetText(fmt::format("{}/{}", done ? status.Target : status.Sum, status.Target));
  progressBar_->Fill = done ? 1 : static_cast<float>(status.Sum) / static_cast<float>(status.Target);
  currentModText_->SetText(BonusText(level));
  nextModText_->SetText(BonusText(level + 1));
  nextBonus_->SetActive(!done);
  completeText_->SetActive(done);
  goalText_->SetActive(!done);
  clockIcon_->SetActive(!done);
  timeLeftLabel_->SetTerm(done ? "clans.challenge.next" : "clans.challenge.time_left");
}

void ClanChallengeTab::SetButtons(bool canStart, bool canSkip) {
  startChallengeButton_->SetInteractable(canStart);
  startLabel_->SetActive(canStart);
  timeLeftButtonText_->Object().SetActive(!canStart);
  dontWaitButton_->SetActive(canSkip);
}

void ClanChallengeTab::ShowClocks() {
  const auto timeOf = [](const CountdownClock& clock) {
    return Utils::TimeHelper::FormatTime(static_cast<double>(clock.Time()));
  };
  timeLeftText_->SetText(timeOf(dayClock_));
  timeLeftButtonText_->SetText(timeOf(waitClock_.IsPaused() ? dayClock_ : waitClock_));
}

void ClanChallengeTab::StartChallenge() {
  const Ref<ClansWindow> window = ClansWindow::Instance();
  window->Await(ClansService::GetTowerForChallenge())
      .Then([this](const std::string& city) {
        // The answer may come after the player has left the tab, and changing the scene then would
        // interrupt something else.
        if (!IsActive()) return;
        if (Locations::LocationsList::Shipped().GetByName(city) == nullptr) throw std::runtime_error("Unknown city");
        // The clan and the city are handed on through SecurePrefs, so both must be written before
        // the scene changes. An unknown city has thrown by now and leaves the old values in place.
        SecurePrefs::SetString(PrefNames::ChallengeGroupId, clanId_);
        SecurePrefs::SetString(PrefNames::ChallengeLocation, city);
        Utils::SceneSystem::Instance()->ChangeScene(Utils::SceneSystem::TowerSceneName);
      })
      .Catch([window](const std::exception& error) { window->ShowError(error); });
}

// This only checks the balance. The price is announced by the event in SkipWait, once the server
// has told the time, so a failed request announces nothing.
void ClanChallengeTab::DontWaitButtonClick() {
  if (!Utils::ScoreSystem::Instance()->HaveEnough(Enums::Currency::Gems, ClanSettings::Get().DontWaitChallengePrice))
    return;
  const Ref<ClansWindow> window = ClansWindow::Instance();
  window->Await(CloudService::Instance()->GetOnlineTime())
      .Then([this](DateTime now) { SkipWait(now); })
      .Catch([window](const std::exception& error) { window->ShowError(error); });
}

// A try at 12:00:05.400 with a server time of 12:00:05 stores 12:00:05.401, which ChallengeStatus
// accepts as later than the try. The date must be stored before UpdateView, since the reload reads
// it.
void ClanChallengeTab::SkipWait(DateTime serverTime) {
  // The server tells the time in whole seconds, but the gems must also count within the second of the try.
  Utils::TimeHelper::SetDate(PrefNames::ChallengeDontWaitUse, std::max(serverTime, lastTry_.AddSeconds(0.001)));
  Utils::TriggerEvent(Events::ChallengeDontWaitUsedEvent{ClanSettings::Get().DontWaitChallengePrice});
  UpdateView();
}

}  // namespace Crownspire::Clans::Ui
