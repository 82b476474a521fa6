/*
 * Adds the script commands that know the game's own systems: saves, score, bonuses, account and
 * tower. Handlers that use a running system call Launch before they touch it, while Save only
 * fills in a recipe and leaves the rest to WriteSave. What is printed here is flushed at once, so
 * a process that watches the output sees each line even if the game is killed right after it.
 */
#include <iostream>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "drive/player.h"
#include "drive/prepared_save.h"
#include "drive/script.h"
#include "drive/tower_player.h"
#include "engine/prefs/user_folders.h"
#include "game/economy/saves/save_system.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/online/client/nakama_client.h"
#include "game/progression/click_bonuses/click_bonus_settings.h"
#include "game/progression/click_bonuses/click_bonus_spawner.h"

namespace Crownspire::Drive {
namespace {

void ReadAmount(SaveRecipe& recipe, const std::string& name, double amount) {
  // The whole-number fields are found by name through member pointers, so a new one needs just a
  // row here. Coins stay outside the table because they take the amount as it is, without ToInt.
  static const std::map<std::string, int SaveRecipe::*> counts = {{"crowns", &SaveRecipe::Crowns},
                                                                  {"gems", &SaveRecipe::Gems},
                                                                  {"level", &SaveRecipe::Level},
                                                                  {"wonders", &SaveRecipe::Wonders},
                                                                  {"cards", &SaveRecipe::Cards}};
  if (name == "coins") {
    recipe.Coins = amount;
  } else if (counts.contains(name)) {
    recipe.*counts.at(name) = ToInt(amount);
  } else {
    throw StepFailed("a save has no " + name);
  }
}

void Save(Player& player, Arguments& arguments) {
  const std::string preset = arguments.Word();
  if (preset != "plain" && preset != "rich") throw StepFailed("a save is plain or rich");
  // The preset is the starting point and the pairs after it override single fields: "rich gems 50"
  // keeps all of the rich recipe but its gems. If a name comes twice, the last amount wins.
  SaveRecipe recipe = preset == "rich" ? SaveRecipe::Rich() : SaveRecipe();
  while (!arguments.IsEmpty()) {
    // The name has to be taken before the amount, and inside one call that order wouldn't be
    // certain.
    const std::string name = arguments.Word();
    ReadAmount(recipe, name, arguments.Number());
  }
  WriteSave(player, recipe);
}

void AddCoins(Player& player, Arguments& arguments) {
  player.Launch();
  // The script gives the city first and the amount second, the reverse of the call below, hence
  // the local.
  const std::string city = arguments.Word();
  Utils::ScoreSystem::Instance()->AddCoins(arguments.Number(), city);
}

/// The gems count the saves, so that whoever kills the game can tell which one it comes back with. The first save
/// that no store takes, or that the game doesn't write at all, ends the step, with the errors that it logged or the
/// reason.
void KeepSaving(Player& player, Arguments& arguments) {
  player.Launch();
  const Ref<Utils::ScoreSystem> score = Utils::ScoreSystem::Instance();
  Saves::SaveSystem& saver = *Saves::SaveSystem::Instance();
  // This is the number to compare with the last "Saved" line of the run before.
  std::cout << "Loaded " << score->Gems() << '\n' << std::flush;
  for (int left = ToInt(arguments.Number()); left > 0; --left) {
    // The gem is added before the save so that the save carries the number printed for it.
    // Starting from 10 with a count of 3, the lines say 11, 12 and 13.
    score->AddGems(1);
    // A refusal is asked for before saving, as it means that nothing would be written, which is
    // reported apart from a store's failure.
    if (const std::string_view refused = saver.WhyNothingIsSaved(); !refused.empty()) {
      std::cout << "Save " << score->Gems() << " not written: " << refused << '\n' << std::flush;
      throw StepFailed(fmt::format("save {} not written: {}", score->Gems(), refused));
    }
    std::vector<std::string> errors;
    {
      // The listener lives only for this block, so the errors collected are those logged during
      // this one save.
      const Log::Listener listener([&errors](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
      });
      saver.SaveToAllLocation();
    }
    if (saver.IsFailing()) {
      const std::string reason = errors.empty() ? "no store took it" : Strings::Join(errors, "; ");
      std::cout << "Save " << score->Gems() << " failed: " << reason << '\n' << std::flush;
      throw StepFailed(fmt::format("save {} failed: {}", score->Gems(), reason));
    }
    // Printed only once the save system reports no failure, so a number that was announced is one
    // that a store should bring back.
    std::cout << "Saved " << score->Gems() << '\n' << std::flush;
    // The game gets a step between two saves instead of being held up for the whole count.
    player.Step();
  }
}

void DropBlocks(Player& player, Arguments& arguments) {
  const auto offset = static_cast<float>(arguments.Number());
  // The count is optional and defaults to one; each block of the series gets the same offset, so
  // "0.2 3" drops three blocks at 0.2.
  for (int left = arguments.IsEmpty() ? 1 : ToInt(arguments.Number()); left > 0; --left) Drop(player, offset);
}

/// Sends a bonus of the named kind over the city. One for an upgrade needs a running upgrade there.
void SpawnBonus(Player& player, Arguments& arguments) {
  player.Launch();
  const auto& settings = ClickBonuses::ClickBonusSettings::Shipped();
  const std::string city = Utils::DataShareSystem::Instance()->CurrentLocationName();
  const std::string kind = arguments.Word();
  // The settings only offer random draws, so the kind is drawn for until it turns up. The limit
  // ends the search for a kind that the city doesn't have. A kind with a chance of 1 in 100 would
  // be missed by 1000 independent draws about 4 times in 100,000.
  for (int draw = 0; draw < 1000; ++draw) {
    auto bonus = settings.GetRandomBonus(city);
    if (Enums::Name(bonus->BonusType()) == kind) {
      return ClickBonuses::ClickBonusSpawner::Instance()->SpawnCustomBonus(std::move(bonus));
    }
  }
  throw StepFailed("the city offers no such bonus");
}

void ExpectGems(Player& player, Arguments& arguments) {
  player.Launch();
  const int gems = Utils::ScoreSystem::Instance()->Gems();
  // The number must match exactly; having more gems than expected fails too.
  if (gems != ToInt(arguments.Number())) throw StepFailed("the player has " + std::to_string(gems) + " gems");
}

/// The id of the account that the game is logged into, as the server knows it.
void PrintAccount(Player& player, Arguments&) {
  player.Launch();
  // The wait below ends when the request fails as well, so this flag is what tells success from
  // failure.
  bool fetched = false;
  const Promise<> done = Cloud::NakamaClient::FetchSelf().Then([&fetched] { fetched = true; });
  player.WaitUntil("the account", [&] { return !done.IsPending(); });
  if (!fetched || Cloud::NakamaClient::Self() == nullptr) throw StepFailed("the game isn't logged in");
  std::cout << "Account " << Cloud::NakamaClient::Self()->Id << '\n' << std::flush;
}

/// Every write to the game's folders fails as on a full disk, until `disk ok`.
void Disk(Player& player, Arguments& arguments) {
  const std::string state = arguments.Word();
  // The word is checked before the launch, so a mistyped state fails without starting the game.
  if (state != "full" && state != "ok") throw StepFailed("the disk is full or ok");
  player.Launch();
  const std::vector<std::string> folders = {UserFolders::Data(), UserFolders::Config()};
  // The folders are copied into the function because it stays installed after this handler has
  // returned. A null function takes the fault away again.
  Files::SetWriteFault(state == "ok" ? nullptr : std::function([folders](const std::string& path, Files::WriteStep) {
    // The slash keeps the match to the folder itself: without it a fault on "/x/data" would also
    // hit "/x/database".
    return std::ranges::any_of(folders, [&](const std::string& folder) { return path.starts_with(folder + "/"); });
  }));
}

}  // namespace

Commands GameCommands() {
  return {
      {"save", Save},
      {"open-city", [](Player& player, Arguments& arguments) { OpenCity(player, arguments.Word()); }},
      {"add-coins", AddCoins},
      {"spawn-bonus", SpawnBonus},
      {"expect-gems", ExpectGems},
      {"keep-saving", KeepSaving},
      {"print-account", PrintAccount},
      {"disk", Disk},
      {"open-tower", [](Player& player, Arguments& arguments) { OpenTower(player, arguments.Word()); }},
      {"drop", DropBlocks},
      {"miss", [](Player& player, Arguments&) { DropMiss(player); }},
      {"replay", [](Player& player, Arguments&) { Replay(player); }},
  };
}

}  // namespace Crownspire::Drive
