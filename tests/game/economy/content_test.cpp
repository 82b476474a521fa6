/*
 * Holds the shipped economy data against the code that reads it, and checks how a tower's skin
 * repeats. The two economy tests start a game through the shared fixture, then walk the buildings,
 * wonders and cities that it has loaded. The first looks at names, texts and formulas without
 * leaving the opening city; the second opens the cities in turn, because free land and placed
 * buildings can be seen just in the open one. The skin test needs no game and works on literal
 * colours and names.
 */
#include <set>

#include "engine/iso/iso_object.h"
#include "engine/locale/localization.h"
#include "game/economy/buildings/building_params.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/economy_test.h"
#include "game/economy/field/field.h"
#include "game/economy/field/field_editor.h"
#include "game/economy/field/iso_helper.h"
#include "game/economy/modifiers/modificator.h"
#include "game/tower/settings/tower_skin.h"

namespace Crownspire {
namespace {

using namespace Locations;
using EconomyContent = EconomyTest;

TEST_F(EconomyContent, EveryNameResolvesAndEveryFormulaMeansWhatItSays) {
  Start({});
  // Shared by the building loop and the decoration loop below: insert reports false for a repeat,
  // so a decoration can't reuse a building's name or one from another city.
  std::set<std::string> names;
  for (const UserBuilding* building : Pool().GetAllUserBuildgins()) {
    SCOPED_TRACE(building->Name());
    const BuildingTemplate& source = building->Template();
    const BuidingParameters& numbers = building->Parameters();
    EXPECT_TRUE(names.insert(source.Name).second);
    EXPECT_TRUE(building->Icon());
    EXPECT_TRUE(Localization::Has(source.NameTerm) && Localization::Has(source.BonusDescriptionTerm));
    EXPECT_TRUE(source.Level0DescriptionTerm.empty() || Localization::Has(source.Level0DescriptionTerm));
    EXPECT_GE(numbers.BuildingTime.GetDoubleValue(1), 1);
    // The equality works both ways: a miracle must cost nothing at level 1, and anything else must
    // have a price.
    EXPECT_EQ(numbers.PriceCoins.GetDoubleValue(1) == 0, building->IsMiracle());
    for (const Utils::Formula* formula : {&numbers.PriceCoins, &numbers.PassiveCoins, &numbers.Modifier}) {
      EXPECT_THAT(formula->UserString(), testing::Not(testing::ContainsRegex("\\^x| ")));
    }
    if (const Modificator* modifier = building->ModificatorComponent()) {
      EXPECT_GT(modifier->GetValue(1), 1);
      EXPECT_GT(modifier->GetValue(2), modifier->GetValue(1));
      // An empty name may resolve to nothing, but a name that is given must find its target, so a
      // misspelt one fails here.
      EXPECT_EQ(modifier->TargetBuilding() == nullptr, numbers.TargetBuilding.empty());
      EXPECT_EQ(modifier->TargetLocation() == nullptr, numbers.TargetLocation.empty());
    } else {
      EXPECT_GE(numbers.PassiveCoins.GetDoubleValue(1), 1);
    }
  }
  for (const WonderBuilding* wonder : Pool().GetAllWonders()) {
    EXPECT_EQ(wonder->LockToLocation() == nullptr, wonder->Template().LockToLocation.empty());
  }
  for (const LocationInfo& city : LocationsList::Shipped().Locations) {
    EXPECT_TRUE(Localization::Has(city.NameTerm));
    // The first building in a city's list must be the one that raises tower coins, so the order of
    // that list matters.
    EXPECT_EQ(Building(city.AvailableBuildings->Buildings[0].Name).ModificatorComponent()->Type(),
              Enums::ModificatorTypes::TowerCoins);
    for (const BuildingTemplate& decoration : city.Decorations.Buildings) {
      EXPECT_TRUE(names.insert(decoration.Name).second) << decoration.Name;
    }
    EXPECT_GE(city.ImprovementCount(), 40);
    for (const ImprovementData& improvement : city.Improvements->Improvements) {
      EXPECT_EQ(improvement.TargetBuilding() == nullptr, improvement.TargetBuildingName.empty());
    }
  }
  EXPECT_GT(Upgrade("Skyscraper").GetUpgradeTimeOnLevel(Time::UtcNow(), 1), 60);
}

TEST_F(EconomyContent, EveryCityHasRoomForNewBuildingsAndForItsSuggestedLayout) {
  WriteSave(*this, Drive::SaveRecipe{});
  for (const LocationInfo& city : LocationsList::Shipped().Locations) {
    SCOPED_TRACE(city.Name);
    OpenCity(*this, city.Name);
    Field& field = *Field::Instance();
    EXPECT_FALSE(Utils::IsoHelper::ObjectsIsIntersect(field, FieldEditor::BuildingStartPos, {3, 3, 1}));
    for (const IBuilding* building : Pool().GetBuildingsByLocation(city.Name)) {
      // What isn't a UserBuilding must stand where the city's default save puts it. Only X and Y
      // are compared; Z is written as 0.
      if (dynamic_cast<const UserBuilding*>(building) != nullptr) continue;
      const Vec3 position = building->IsoObject().Position();
      const auto* defaults =
          Utils::ResourceLoader::GetData<Saves::LocationSaveData>("Defaults/" + city.Name + "Default");
      EXPECT_THAT(defaults->Decorations,
                  testing::Contains(Saves::SimpleBuildingSaveData{building->Name(), {position.X, position.Y, 0}}));
    }
    // Nothing is taken away between the suggestions, so each must fit beside those placed before
    // it.
    for (const Placement& place : city.Art->SuggestedPlacement) {
      const Vec3 tile{place.Tile.X, place.Tile.Y, 0};
      FieldEditor::Instance()->StartMove(&Building(place.Name));
      Building(place.Name).IsoObject().SetPosition(tile);
      FieldEditor::Instance()->CompleteMove(false);
      ASSERT_EQ(field.GetTileObject(tile), &Building(place.Name)) << place.Name;
    }
  }
}

TEST(TowerSkin, ColoursBlendRoundTheGradientAndStripesRepeat) {
  const auto skin = Tower::TowerSkin::FromArt({.TowerGround = "ground",
                                               .TowerBlocks = {"a", "b", "c"},
                                               .TowerColors = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0.5f, 0, 0, 1}}});
  // Each colour is reached 5 blocks after the one before, and the third blends back into the
  // first. Height 2 is 2/5 of the way from 0 to 1, so 0.4; height 14 is 4/5 of the way from 0.5
  // back to 0, so 0.1.
  for (const auto& [height, red] : {std::pair(0, 0.0f), {2, 0.4f}, {5, 1.0f}, {14, 0.1f}}) {
    EXPECT_NEAR(skin->GetColor(height).R, red, 1e-6) << height;
  }
  // Three stripes repeat, so height 4 takes index 4 % 3 = 1, which is "b". The ground has one
  // texture at the same height.
  EXPECT_EQ(skin->GetBlock(Enums::BlockTypes::Tower, 4)->Texture, "b");
  EXPECT_EQ(skin->GetBlock(Enums::BlockTypes::Ground, 4)->Texture, "ground");
}

}  // namespace
}  // namespace Crownspire
