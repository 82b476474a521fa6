/*
 * Checks when an avatar counts as unlocked, when the secret ones are granted, and that one already
 * paid for isn't sold again. The tests prepare a save, then raise game events directly or play
 * steps on the profile screen, and read the result from the save's Purchases or from the screen.
 */
#include "game/foundation/events/ad_events.h"
#include "game/foundation/events/tower_events.h"
#include "game/progression/avatars/avatar_list.h"
#include "game/progression/progression_test.h"

namespace Crownspire {
namespace {

using Avatars::AvatarData;
using testing::ElementsAre;
using testing::IsEmpty;

class AvatarsTest : public ProgressionTest {
 protected:
  // Raises the start and the end of a game without building anything. The tower is a list of
  // height + 1 null pointers, so a height of 5 gives 6 entries, and nothing but its size can be
  // used.
  static void PlayTower(int height, bool continueUsed) {
    Utils::TriggerEvent(Events::GameStartEvent{&City("Megapolis")});
    Utils::TriggerEvent(
        Events::GameOverEvent{.Tower = std::vector<GameObject*>(height + 1), .ContinueUsed = continueUsed});
  }
};

TEST_F(AvatarsTest, UnlockRule) {
  StartWith({.Crowns = 2}, [](Saves::OnlineSaveData& save) { save.Purchases = {"Owned"}; });
  // The cases pin down both crown counts. A need of 10 in all is met and 11 is not, even for an
  // avatar already bought; Italy meets 2 but not 3. A city named without a number of crowns asks
  // just that the city is open, as Island is and Italy isn't.
  const std::vector<std::pair<AvatarData, bool>> cases = {
      {{"Free"}, true},
      {{.SystemName = "Priced", .PriceToUnlock = 5}, false},
      {{.SystemName = "Secret", .IsSecret = true}, false},
      {{.SystemName = "Owned", .PriceToUnlock = 5}, true},
      {{.SystemName = "Owned", .PriceToUnlock = 5, .PrestigeToUnlock = 11}, false},
      {{.SystemName = "AllCrowns", .PrestigeToUnlock = 10}, true},
      {{.SystemName = "CityCrowns", .PrestigeToUnlock = 2, .PrestigeLocation = &City("Italy")}, true},
      {{.SystemName = "MoreCityCrowns", .PrestigeToUnlock = 3, .PrestigeLocation = &City("Italy")}, false},
      {{.SystemName = "OpenCity", .PrestigeLocation = &City("Island")}, true},
      {{.SystemName = "LockedCity", .PrestigeLocation = &City("Italy")}, false},
  };
  for (const auto& [avatar, unlocked] : cases) EXPECT_EQ(avatar.Unlocked(), unlocked) << avatar.SystemName;

  for (const AvatarData* avatar : Avatars::AvatarsFullList::Shipped().AllAvatars()) {
    EXPECT_TRUE(avatar->Icon() && avatar->LockedIcon()) << avatar->SystemName;
  }
  for (const AvatarData& avatar : Avatars::AvatarList::Free().Avatars) EXPECT_FALSE(avatar.NewToUser());
}

TEST_F(AvatarsTest, SecretsComeExactlyAtTheirMilestones) {
  StartWith({}, [](Saves::OnlineSaveData& save) {
    // The ad count starts at 500, where one more ad must grant nothing.
    save.VideoAdCount = 500;
    save.TowerGamesCount = 998;
    save.Locations[0].BestScore = 90;
  });
  const Events::VideoAdRewardEvent video{Enums::VideoAdSources::Testing};
  Utils::TriggerEvent(video);
  PlayTower(91, true);
  PlayTower(92, false);
  // Without this check, a secret granted too early would go unnoticed, since the last check sees
  // the final list alone.
  EXPECT_THAT(Save().Purchases, IsEmpty());

  PlayTower(5, false);
  PlayTower(93, true);
  Save().VideoAdCount = 499;
  Utils::TriggerEvent(video);
  // ElementsAre fixes the order and the number as well, so a secret granted twice fails here.
  EXPECT_THAT(Save().Purchases, ElementsAre("Zombie", "Gmo", "SadoMazo"));
}

TEST_F(AvatarsTest, OneThatStillWaitsForCrownsIsBoughtOnlyOnce) {
  WriteSave(*this, Drive::SaveRecipe{.Gems = 100});
  // Orc takes both a payment of 40 gems and 9 crowns that this save lacks. One purchase leaves 100
  // - 40 = 60 gems, and a second would leave 20. The data is replaced before the city opens and
  // the profile reads it.
  Utils::ResourceLoader::OverrideData("Avatars/SecretAvatars", Json::Parse(R"(
      {"Avatars": [{"SystemName": "Orc", "PriceToUnlock": 40, "PrestigeToUnlock": 9}]})"));
  OpenCity(*this, "Megapolis");
  Play(R"(
    press Profile_Button
    press ChangeAvatar
    press Avatar_Orc
    wait 0.5
    tap SelectAvatar
    expect NeedPrestige/Crowns 9
    expect-no SelectAvatar
    expect-gems 60)");
}

}  // namespace
}  // namespace Crownspire
