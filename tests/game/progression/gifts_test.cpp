/*
 * Checks the daily gift calendar: which day is due, what a gift pays, and what the player reads
 * while the server's time is awaited, late or out of reach. The tests write the calendar's state
 * into the save, open the gifts screen and move the time towards or past midnight. A gift is
 * activated by a tap on its day or by a direct call to ActivateTodayGift, which asks the server
 * for the time before anything is paid. The results are read from the service, the save and the
 * events.
 */
#include "base/files.h"
#include "base/text.h"
#include "drive/inspector.h"
#include "engine/ui/button.h"
#include "game/online/client/nakama_client.h"
#include "game/progression/gifts/daily_gifts_service.h"
#include "game/progression/progression_test.h"
#include "services/http/scripted_server.h"

namespace Crownspire {
namespace {

using Enums::DailyGiftTypes;

class GiftsTest : public ProgressionTest {
 protected:
  static Store::DailyGiftsService& Gifts() { return *Store::DailyGiftsService::Instance(); }

  // Days count from 1, so a type at index 2 gives day 3. A type that isn't in the shipped list
  // gives one day past its end, which the calendar would take for its first day.
  static int FirstDayOf(DailyGiftTypes type) {
    const auto& gifts = Store::DailyGiftsList::Shipped().Gifts;
    return static_cast<int>(std::ranges::find(gifts, type, &Store::DailyGift::GiftType) - gifts.begin()) + 1;
  }

  /// Opens the calendar with that day's gift due.
  void StartOnDay(int day, const Drive::SaveRecipe& recipe = {}) {
    const auto change = [&](Saves::OnlineSaveData& save) {
      // GiftsReceived acts here as the number of the day that is due, and GiftLastUseTime as the
      // date it is due on. Today's date leaves the gift open, while yesterday's counts as a miss
      // and starts the calendar over.
      save.GiftsReceived = day;
      save.GiftsStreak = 20;
      save.GiftLastUseTime = Saves::DateText(TrueTime().Date());
    };
    StartWith(recipe, change, "");
    Play("press Gifts");
  }

  // The day is read at the moment of the tap, so this still fits after the calendar has moved on.
  void TapToday() { Play("press Day" + std::to_string(Gifts().CurrentDay())); }
  // Suits gifts that end in GiftSuccess. A money rain with several cities open asks for a city
  // first, so its test goes through the steps itself.
  void TakeToday() {
    TapToday();
    Play("press GiftBox\npress GiftSuccess/Ok\nwait-gone GiftSuccess");
  }
};

TEST_F(GiftsTest, TheCalendarRepeatsAndTheNextGiftIsDueAtMidnight) {
  StartOnDay(14);
  // Stops 30 seconds before midnight, so the wait of 30 below crosses into the next day. The
  // streak goes from 20 to 21 with the first gift and to 22 with the second.
  AwayUntilMidnight(-30);
  TakeToday();
  EXPECT_EQ(Gifts().CurrentDay(), 1);
  EXPECT_EQ(Gifts().GiftsStreak(), 21);
  EXPECT_FALSE(Gifts().CanActivate());

  Play("expect Countdown\nwait 30\nexpect GiftReady");
  TakeToday();
  EXPECT_EQ(Gifts().GiftsStreak(), 22);
}

TEST_F(GiftsTest, AMissedCalendarStartsOverAndIsReportedOnceADay) {
  const auto change = [this](Saves::OnlineSaveData& save) {
    save.GiftsReceived = 5;
    save.GiftsStreak = 4;
    save.GiftLastUseTime = Saves::DateText(TrueTime().Date().AddDays(-1));
  };
  StartWith({}, change, "");
  const auto reports = [this] {
    // The file is read afresh on each call, because the game adds to it as it runs. A file that
    // doesn't exist yet counts as no reports.
    const std::string sent = Files::Read(Options().DataFolder + "/analytics.jsonl").value_or("");
    return std::ranges::count(Strings::Split(sent, '\n'), true, [](const std::string& line) {
      return line.find(R"("name":"dailyGift:miss")") != std::string::npos;
    });
  };
  Wait(1);
  EXPECT_EQ(Gifts().CurrentDay(), 1);
  EXPECT_EQ(Gifts().GiftsStreak(), 0);
  // Opening the screen twice on one day must leave a single report.
  Play("press Gifts\nwait-for Day1\npress GiftsScreen/Back\npress Gifts\nwait-for Day1");
  EXPECT_EQ(reports(), 1);

  // A whole day passes with the gift untaken, which is a new miss and brings the second report.
  Away(Day);
  Play("press GiftsScreen/Back\npress Gifts\nwait-for Day1");
  EXPECT_EQ(reports(), 2);
}

TEST_F(GiftsTest, TheNextDayTappedEarlySaysWhenItOpensAndOpensOnceDue) {
  StartOnDay(1);
  AwayUntilMidnight(-90);
  TakeToday();
  Play("tap Day2\nwait-for NotYet");
  // At 90 seconds before midnight the countdown is between one and two minutes. The seconds are
  // left out of the match because the played steps use up some of them.
  EXPECT_THAT(Drive::TextsOf(Find("NotYet")), testing::ElementsAre(testing::StartsWith("Day 2 opens in 00:01:")));
  Play("wait 4\nexpect-no NotYet");

  Play("wait 90\npress Day2\nwait-for GiftBox\nexpect-no NotYet");
}

TEST_F(GiftsTest, ADayBeyondTheCalendarIsItsFirst) {
  StartOnDay(40);
  EXPECT_EQ(Gifts().CurrentDay(), 1);
}

TEST_F(GiftsTest, TheClocksMayDifferBy65Minutes) {
  StartOnDay(1);
  // The values lie on both sides of the limit in both directions. They keep 0.1 minutes, or 6
  // seconds, inside it, so the time taken by the request can't tip the result.
  for (const auto& [minutes, cheated] :
       std::map<double, bool>{{-66, true}, {-64.9, false}, {64.9, false}, {66, true}}) {
    ShiftDeviceClock(minutes * 60);
    const Promise<DateTime> check = Gifts().CheckInternetTime();
    WaitUntil("the server's time", [&] { return !check.IsPending(); });
    // A wrong device clock must not be taken for a missing server: the time did arrive, and it
    // disagrees.
    EXPECT_TRUE(Gifts().HaveInternet());
    EXPECT_EQ(Gifts().TimeCheated(), cheated) << minutes;
    // Shifts add up, so each is undone. Otherwise the second round would run at -66 - 64.9 =
    // -130.9 minutes.
    ShiftDeviceClock(-minutes * 60);
  }
}

TEST_F(GiftsTest, TwoActivationsAtOncePayOnce) {
  StartOnDay(1);
  Heard<Events::GiftActivatedEvent> paid;
  Gifts().ActivateTodayGift();
  // Comes while the first activation still waits for the server's time, so it has to be dropped
  // and not queued. The wait of 1 in the script below gives a second box time to appear.
  Gifts().ActivateTodayGift();
  Play("press GiftBox\npress GiftSuccess/Ok\nwait 1\nexpect-no GiftBox");
  EXPECT_EQ(paid.Events.size(), 1U);
}

TEST_F(GiftsTest, TheStatusOffersADueGiftAndSaysWhileTheServersTimeIsAwaited) {
  StartOnDay(3);
  Play("wait-for GiftReady Today's gift is ready!\nexpect-no GiftWaiting");
  // Called directly because the frames after a played tap would wait for the request, and the
  // waiting text would be gone before it could be checked.
  Gifts().ActivateTodayGift();
  Play("expect GiftWaiting Checking today's date with the server…\nexpect-no GiftReady\nexpect-no Countdown");
  Play("wait-for GiftBox\nwait-gone GiftWaiting\npress GiftBox\npress GiftSuccess/Ok\nexpect Countdown");

  Away(Day);
  Play("press OpenGift\nwait-for GiftBox");
  // The day moves on with each activation: 3 became 4 above, and this gift makes it 5, already
  // when its box appears.
  EXPECT_EQ(Gifts().CurrentDay(), 5);
}

TEST_F(GiftsTest, AMoneyRainWaitsForItsCityAndFallsOnce) {
  StartOnDay(FirstDayOf(DailyGiftTypes::MoneyRain), {.Crowns = 5, .Level = 1});
  const double rain = Score().GetMoneyRainCoins("Island");
  TapToday();
  Play(R"(
    press GiftBox
    wait-for Rain_Island
    expect-no GiftSuccess/Ok
    back
    wait 1
    tap Rain_Island)");
  // Emitting the clicks reaches the buttons even if the screen no longer takes taps. The repeated
  // city and the other city must both pay nothing; a second rain on Island would double its coins.
  Find("Rain_Island").GetComponent<Button>()->Clicked.Emit();
  Find("Rain_Egypt").GetComponent<Button>()->Clicked.Emit();
  EXPECT_EQ(Score().GetCoins("Island"), std::ceil(rain));
  EXPECT_EQ(Score().GetCoins("Egypt"), 0);

  Play("wait-gone GiftSuccess\nback\nwait-gone GiftsScreen");
}

TEST_F(GiftsTest, AMoneyRainFallsAtOnceOnTheOnlyCity) {
  StartOnDay(FirstDayOf(DailyGiftTypes::MoneyRain), {.Level = 1});
  const double rain = Score().GetMoneyRainCoins("Megapolis");
  TapToday();
  WaitFor("GiftBox");
  // With one city open there is nothing to choose, so the coins are there before the box is
  // tapped. They are rounded up: a rain of 12.3 pays 13.
  EXPECT_EQ(Score().GetCoins("Megapolis"), std::ceil(rain));
  Play("tap GiftBox\nwait-for MoneyRainBonus");
}

TEST_F(GiftsTest, AWonderCardIsSavedBeforeItsBoxOpens) {
  StartOnDay(FirstDayOf(DailyGiftTypes::Wonder));
  TapToday();
  WaitFor("GiftBox");
  int cards = 0;
  // Adds up the cards of all wonders, so it doesn't matter which of them the gift picked. The box
  // is still closed here, and a game that ended now would keep the card.
  for (const Saves::WonderSaveData& wonder : Save().Wonders) cards += wonder.Upgrades;
  EXPECT_EQ(cards, 1);
}

class OfflineGiftsTest : public GameTest {
 protected:
  // Nothing is expected to listen on this port, so the game starts with its server out of reach.
  OfflineGiftsTest() : GameTest({.ServerUrl = "http://127.0.0.1:1"}) {}
};

TEST_F(OfflineGiftsTest, NoGiftWithoutTheServer) {
  ExpectError("");
  Play("save plain\npress Gifts\npress Day1\nwait-for GiftError\nexpect-no GiftBox\nexpect-gems 0");
  EXPECT_FALSE(Store::DailyGiftsService::Instance()->HaveInternet());
}

TEST_F(OfflineGiftsTest, AServerThatTookTheRequestButAnswersTooLateIsNotCalledOutOfReach) {
  ExpectError("");
  Play("save plain\npress Gifts\nwait-for Day1");
  const Testing::ScriptedServer silent("");
  auto address = Cloud::NakamaClient::ServerData();
  address.Host = "127.0.0.1";
  address.Port = std::stoi(silent.PortSuffix().substr(1));
  Cloud::NakamaClient::Init(address);
  // What a tap on the day does, without the frames after it, which would wait for the request.
  Store::DailyGiftsService::Instance()->ActivateTodayGift();
  // The request has to have arrived before the client's time moves on. That is what makes this a
  // late answer and not a server that can't be reached.
  silent.WaitForRequest();
  Cloud::NakamaClient::ExecuteActions(5.1f);
  // Another client ends the request that the game's clock waits for.
  Cloud::NakamaClient::Init();
  Play("wait-for GiftError The server is slow to answer right now. Tap the gift again in a moment.\nexpect-no GiftBox");
}

}  // namespace
}  // namespace Crownspire
