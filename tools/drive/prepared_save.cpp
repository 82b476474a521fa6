/*
 * Builds a save from a short recipe, stores it where the player's next launch will read it, and
 * opens cities directly. Cities are filled in first, because their crowns add up to the prestige
 * from which the next wonder is derived, and wonders are then placed in the first city. Storing
 * needs the game closed, while opening a city launches it.
 */
#include "drive/prepared_save.h"

#include <cmath>

#include "drive/player.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/cities/catalog.h"
#include "game/economy/cities/locations_list.h"
#include "game/economy/field/field.h"
#include "game/economy/find_by_name.h"
#include "game/economy/saves/save_stores.h"
#include "game/foundation/legal/legal_repository.h"
#include "game/foundation/resources/other_settings.h"
#include "game/foundation/scenes/scene_system.h"
#include "game/foundation/storage/pref_names.h"
#include "game/progression/tutorials/tutorials_observer.h"

namespace Crownspire::Drive {
namespace {

// Needs the record's name to be set already and to be in the catalog, as the city's art is looked
// up by it. The building takes the tile that the art suggests for its name; without one the step
// fails and nothing is added.
void Build(Saves::LocationSaveData& record, const std::string& name, int level, DateTime now) {
  const Locations::CityArt& art = *Locations::Catalog::Shipped().FindCity(record.Name);
  const Locations::Placement* place = FindByName(art.SuggestedPlacement, name);
  if (place == nullptr) throw StepFailed("the catalog suggests no place for " + name);

  Saves::UserBuildingSaveData& building = record.UserBuildings.emplace_back();
  building.Name = name;
  building.Position = {place->Tile.X, place->Tile.Y, 0};
  building.Level = level;
  building.CoinsWaitingStartTime = Saves::DateText(now);
}

}  // namespace

Saves::OnlineSaveData MakeSave(const SaveRecipe& recipe, DateTime now) {
  const auto& settings = Utils::OtherSettings::Get();
  Saves::OnlineSaveData save;
  save.PlayerDisplayName = "Tester";
  save.SelectedAvatar = settings.DefaultAvatar;
  save.Gems = recipe.Gems;
  save.Tutorials = false;
  save.TutorialScreens = Tutorials::TutorialsObserver::HintNames();
  save.RateGame = false;

  for (const Locations::LocationInfo& city : Locations::LocationsList::Shipped().Locations) {
    // This reference is good only until the next city is added, since growing the list may move
    // the records.
    Saves::LocationSaveData& record = save.Locations.emplace_back();
    record.Name = city.Name;
    record.PopupSeen = true;
    record.Coins = recipe.Coins;
    // The capital is a power of ten: 20 crowns need 1e20. No crowns must give 0, where the power
    // would give 1.
    record.Capital = recipe.Crowns > 0 ? std::pow(10.0, recipe.Crowns) : 0;
    save.Prestige += recipe.Crowns;
    for (const Locations::BuildingTemplate& building : city.AvailableBuildings->Buildings) {
      if (recipe.Level > 0) Build(record, building.Name, recipe.Level, now);
    }
  }
  for (const Locations::BuildingTemplate& wonder : Locations::BuildingsList::Wonders().Buildings) {
    // The number of wonders recorded so far serves as the index, so this test must come before the
    // push below. With a recipe of 3, the wonders at 0, 1 and 2 are built, while the later ones
    // only get their cards.
    if (std::ssize(save.Wonders) < recipe.Wonders) Build(save.Locations.front(), wonder.Name, 1, now);
    save.Wonders.push_back({wonder.Name, recipe.Cards});
  }
  while (settings.WondersPrestigeLevels.GetIntValue(save.NextWonderIndex) <= save.Prestige) ++save.NextWonderIndex;
  return save;
}

void WriteSave(Player& player, const Saves::OnlineSaveData& save) {
  // The game is closed first, because the folders and preferences are opened here by hand. The
  // folders open before the preferences and close after them. The player's options already hold
  // the temporary folder, so this works before any launch.
  player.Quit();
  UserFolders::Open(player.Options().DataFolder);
  PrefFiles::Open();
  Saves::SaveToFileAndPrefs(save);
  // The totals of an earlier game would make this one's gems look like cheating.
  SecurePrefs::DeleteKey(Utils::PrefNames::GemsSource);
  SecurePrefs::DeleteKey(Utils::PrefNames::GemsSink);
  Legal::LegalRepository::MarkAskedAboutConsent();
  PrefFiles::Close();
  UserFolders::Close();
}

void WriteSave(Player& player, const SaveRecipe& recipe) {
  // Uses the player's simulated time, without the device clock's error, so incomes start at the
  // time the game will see as true.
  WriteSave(player, MakeSave(recipe, player.TrueTime()));
}

void OpenCity(Player& player, std::string_view name) {
  player.Launch();
  const Locations::LocationInfo* city = Locations::LocationsList::Shipped().GetByName(name);
  if (city == nullptr) throw StepFailed("there is no such city");
  Utils::SceneSystem::Instance()->LoadLocation(city, Enums::MenuTabs::None, Enums::LocationUiStates::Playing);
  // Loading takes frames, and the field may be missing or still belong to another city meanwhile,
  // so it is fetched again at each test. Cities are compared by address, which works because both
  // come from the shipped list.
  player.WaitUntil("the city", [city] {
    const Ref<Locations::Field> field = Locations::Field::Instance();
    return field && field->Location == city;
  });
}

}  // namespace Crownspire::Drive
