/*
 * Checks the achievements and quests: what they measure, when they can be claimed, that a claim
 * pays once, and that their state outlasts a restart or damaged data. The tests shape a save, look
 * a goal up by name and ask it directly for its value or to complete. Played steps cover the
 * windows and the restart, after which goals are looked up again and not kept from before.
 */
#include "engine/locale/localization.h"
#include "game/foundation/events/tower_events.h"
#include "game/progression/achievements/achievement_system.h"
#include "game/progression/progression_test.h"
#include "game/progression/quests/quest_system.h"

namespace Crownspire {
namespace {

using testing::ElementsAre;

class GoalsTest : public ProgressionTest {
 protected:
  static Achievements::AbstractAchievement& Achievement(std::string_view name) {
    return *Achievements::AchievementSystem::Instance()->Find(name);
  }

  // Keeps the order in which the quests are offered, so comparisons with ElementsAre check the
  // places as well as the names.
  static std::vector<std::string> ActiveQuests() {
    std::vector<std::string> names;
    for (const auto* quest : Quests::QuestSystem::Instance()->ActiveQuests()) names.push_back(quest->Data->SystemName);
    return names;
  }

  // Searches all quests, so it also finds those that are completed or not on offer. A misspelt
  // name throws instead of leading to a null pointer.
  static Quests::AbstractQuest& Quest(std::string_view name) {
    for (auto* quest : Quests::QuestSystem::Instance()->AllQuests()) {
      if (quest->Data->SystemName == name) return *quest;
    }
    throw std::invalid_argument("no such quest");
  }
};

TEST_F(GoalsTest, EachAchievementMeasuresItsOwnThing) {
  StartWith({.Crowns = 3, .Level = 7, .Wonders = 2}, [](Saves::OnlineSaveData& save) {
    // This one city's Capital accounts for the expected 7 in CityCrowns, above the 3 crowns of the
    // recipe: the achievement takes the best city. TowerHeight likewise takes the 31 of a single
    // city.
    save.Locations[1].Capital = 9.9e7;
    save.Locations[2].BestScore = 31;
    save.MaxGiftsStreak = 6;
    save.PerfectStreakAchiev = 4;
  });
  const std::map<std::string, double> expected = {
      {"Buildings", 40},   {"Wonders", 2},    {"BuildingLevel", 7}, {"CityCrowns", 7},
      {"TowerHeight", 31}, {"GiftStreak", 6}, {"PerfectStreak", 4}, {"Crowns", Score().AllCrowns()}};
  for (const auto& [name, value] : expected) EXPECT_EQ(Achievement(name).CurrentValue(), value) << name;

  const double income = Achievement("Income").CurrentValue();
  const double market = Income("Market").Cps();
  Upgrade("Market").StartUpgrade(1);
  Upgrade("Market").CompleteUpgrade();
  // Compares the growth and not the total, since other buildings earn too. If Market rose from 50
  // to 60, the achievement would have to rise by 10.
  EXPECT_NEAR(Achievement("Income").CurrentValue() - income, Income("Market").Cps() - market, 1e-3);

  const auto* tower = City("Megapolis").BuilderSettings;
  // The last number is the streak. A Good hit doesn't count even with 9, and a Perfect one with 2
  // stays under the stored 4; the 5 further down is the first to raise the record.
  Utils::TriggerEvent(Events::BlockHitEvent{tower, Enums::HitTypes::Good, {}, {}, 12, 9});
  Utils::TriggerEvent(Events::BlockHitEvent{tower, Enums::HitTypes::Perfect, {}, {}, 12, 2});
  EXPECT_EQ(Achievement("PerfectStreak").CurrentValue(), 4);
  Utils::TriggerEvent(Events::BlockHitEvent{tower, Enums::HitTypes::Perfect, {}, {}, 12, 5});
  EXPECT_EQ(Achievement("PerfectStreak").CurrentValue(), 5);
}

TEST_F(GoalsTest, AClaimPaysOneLevelAndOutlastsARestart) {
  // The entry at index 1 has to be TowerHeight: the gems and targets are taken by position, but
  // the achievement is claimed by name. Reordering the shipped list would break this test.
  const auto& data = Achievements::AchievementList::Shipped().Achievements.at(1);
  const std::vector<int> gems = data.GemsByLevel;
  const int secondTarget = static_cast<int>(data.LevelLimits[1]);
  StartWith({}, [&](Saves::OnlineSaveData& save) { save.Locations[0].BestScore = secondTarget; });

  Achievement("TowerHeight").CompleteAchievement();
  EXPECT_EQ(Score().Gems(), gems[0]);
  Achievement("TowerHeight").CompleteAchievement();
  // The best score reaches two targets, so this third claim must pay nothing. With rewards of 5
  // and 10 gems the total would go to 5, then 15, and stay there.
  Achievement("TowerHeight").CompleteAchievement();
  EXPECT_EQ(Score().Gems(), gems[0] + gems[1]);

  Play("quit\nwait 0.1");
  EXPECT_EQ(Achievement("TowerHeight").CurrentLevel(), 2);
}

TEST_F(GoalsTest, DamagedSavedLevelsAreClamped) {
  ExpectError("Not finded achievement: Gone");
  StartWith({}, [](Saves::OnlineSaveData& save) {
    // One name that doesn't exist, one level too high and one below zero. The first is reported
    // and skipped, 99 becomes 5 and -4 becomes 0, so the window shows Buildings as finished with
    // nothing to claim.
    save.Achievements = {{"Gone", 1}, {"Buildings", 99}, {"Crowns", -4}};
  });
  EXPECT_EQ(Achievement("Buildings").CurrentLevel(), 5);
  EXPECT_EQ(Achievement("Crowns").CurrentLevel(), 0);
  Play(R"(
    press AchievementsButton
    wait-for Achievement_Buildings/Finished
    expect-no Achievement_Buildings/Claim
    expect-disabled Achievement_Crowns/Claim)");
}

TEST_F(GoalsTest, ActiveQuestsChangeOnlyOnACompletion) {
  StartWith({.Level = 1}, [](Saves::OnlineSaveData& save) {
    save.Quests = {"BuildSkyscraper", "BuildCafe",    "FirstGift", "BuildMarket",
                   "FirstWonder",     "BuildFactory", "ShareCity"};
  });
  EXPECT_THAT(ActiveQuests(), ElementsAre("UnlockIsland", "BuildHotel", "ShareTower"));

  // The coins make two of the offered quests ready to claim, yet the list has to stay as it is
  // until one is claimed.
  Score().AddCoins(1e7, "Megapolis");
  EXPECT_THAT(ActiveQuests(), ElementsAre("UnlockIsland", "BuildHotel", "ShareTower"));
  EXPECT_EQ(Quests::QuestSystem::Instance()->GetCanFinishCount(), 2);

  Quest("UnlockIsland").Finish();
  // A completion can change more than the finished quest's place. BuildLighthouse follows
  // UnlockIsland and BuildHotel stays, while ShareTower gives way to BuildFishingHut without
  // having been finished.
  EXPECT_THAT(ActiveQuests(), ElementsAre("BuildLighthouse", "BuildHotel", "BuildFishingHut"));

  ExpectError("Can't finish quest");
  // Refused because it is already finished, and ShareTower below because its goal isn't met. The
  // gems therefore equal one reward of UnlockIsland.
  Quest("UnlockIsland").Finish();
  Quest("ShareTower").Finish();
  EXPECT_EQ(Score().Gems(), Quest("UnlockIsland").Data->GemsReward);

  Play("quit\nwait 0.1");
  EXPECT_TRUE(Quest("UnlockIsland").Completed);
}

TEST_F(GoalsTest, LeaderboardAndIncomeQuestsReadTheRightFigures) {
  Start({.Level = 1});
  // Both -1 and 0 are below 10 but stand for no place on the board, so a plain "at most 10" would
  // wrongly pass them.
  for (const auto& [place, done] : std::map<int, bool>{{-1, false}, {0, false}, {10, true}, {11, false}}) {
    Save().LeaderboardTopResult = place;
    EXPECT_EQ(Quest("Top10").CanFinish(), done) << place;
  }
  EXPECT_FALSE(Quest("Top10").Unlocked());

  EXPECT_FALSE(Quest("FastIncome").CanFinish());
  OpenCity(*this, "Future");
  EXPECT_TRUE(Quest("FastIncome").CanFinish());
}

TEST_F(GoalsTest, AnIncomeQuestCountsOnlyBuildingsThatStand) {
  Start({});
  OpenCity(*this, "Future");
  // The same city is enough in the test above, where the buildings have level 1. Here nothing is
  // built, so income that a building would earn must not count.
  EXPECT_FALSE(Quest("FastIncome").CanFinish());
}

TEST_F(GoalsTest, EveryShippedQuestCanBeOfferedAndTheLastOneEndsTheList) {
  StartWith(Drive::SaveRecipe::Rich(), [](Saves::OnlineSaveData& save) {
    for (const auto& quest : Quests::QuestList::Shipped().Quests) {
      // Leaves one quest open, so the claim at the end has to bring the message that all are
      // completed.
      if (quest.SystemName != "BuildCafe") save.Quests.push_back(quest.SystemName);
    }
  });
  int needOtherPlayers = 0;
  for (const auto* quest : Quests::QuestSystem::Instance()->AllQuests()) {
    EXPECT_TRUE(quest->Unlocked() && Localization::Has(quest->Data->Text) && Sprite::Find(quest->Data->Icon))
        << quest->Data->SystemName;
    if (quest->Data->TargetScript == "LeaderboardQuest") ++needOtherPlayers;
  }
  // Quests that need other players must not be able to fill every place in the list, or someone
  // playing alone could get stuck. With three places, at most two such quests would be allowed.
  EXPECT_LT(needOtherPlayers, Quests::QuestSystem::ActiveQuestsCount);

  Play("press QuestsButton\npress Quest_BuildCafe/Claim\nexpect AllCompleted");
}

}  // namespace
}  // namespace Crownspire
