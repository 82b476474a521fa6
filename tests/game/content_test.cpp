/*
 * Reads the shipped data and texts and the source folder, and checks that the names in them lead
 * somewhere: to sprites, sounds, formulas, terms, cities or buildings. Gather flattens JSON into
 * entries of file, key and text, and the tests choose a rule by key or file name. English is the
 * measure: data and code are checked against its terms, and so are the other languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "base/files.h"
#include "base/formula.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/locale/localization.h"
#include "engine/render/text/fonts.h"

// The check of everything that ships: a slip in the data or the words fails here, and not in front of a player.
namespace Crownspire {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using Words = std::map<std::string, std::string>;

Json ReadJson(const fs::path& path) {
  return Json::Parse(Files::Read(path).value_or(""), path);
}

Json Asset(const std::string& path) {
  return ReadJson(Files::AssetFolder() + "/" + path);
}

Words WordsOf(const std::string& language) {
  Words words;
  for (const auto& [term, text] : Asset("text/" + language + ".json").Members()) words[term] = text.AsString();
  return words;
}

/// A text in the data, with the name of the member that holds it.
struct Entry {
  std::string File;
  std::string Key;
  Json Value;
};

// Walks the JSON depth first. Items of an array keep the array's name and members of an object
// bring their own, so {"Tips":["a","b"]} gives two entries under Tips. Empty strings are left out,
// so an unset name is not looked up.
void Gather(const std::string& file, const std::string& key, const Json& json, std::vector<Entry>& entries) {
  if (json.IsString() && !json.AsString().empty()) entries.push_back({file, key, json});
  if (json.IsArray()) {
    for (const Json& item : json.Items()) Gather(file, key, item, entries);
  } else if (json.IsObject()) {
    for (const auto& [name, member] : json.Members()) Gather(file, name, member, entries);
  }
}

std::vector<Entry> EntriesOf(const std::string& bundle) {
  std::vector<Entry> entries;
  for (const auto& file : fs::recursive_directory_iterator(Files::AssetFolder() + "/" + bundle + "/")) {
    if (file.path().extension() == ".json") Gather(file.path().stem(), "", ReadJson(file), entries);
  }
  return entries;
}

Names Matches(const std::string& text, const std::regex& pattern) {
  Names found;
  // Takes the first bracketed group and not the whole match. The result is a set, so order and
  // repeats are lost.
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
    found.insert(match->str(1));
  return found;
}

TEST(Content, EveryFormulaSpriteSoundAndTermInTheDataResolves) {
  // A key that no rule below fits passes unchecked, so a new formula or sprite key has to be added
  // to these lists.
  const Names formulas = {
      "BuildingTime",      "ClanModifier",    "ForceUpgradeCost",     "GoodHitCoins",    "Modifier",
      "NormalHitCoins",    "PassiveCoins",    "PassiveTime",          "PerfectHitCoins", "PriceCoins",
      "TargetTowerHeight", "WondersGemPrice", "WondersPrestigeLevels"};
  const Names sprites = {"Back",        "ClockIcon", "CoinsIcon", "DefaultFbAvatar", "Front",           "Glow",
                         "Ground",      "Icon",      "Sprite",    "Sprites",         "TowerBackground", "TowerBlocks",
                         "TowerGround", "WalletIcon"};
  const Words english = WordsOf("en");
  const Json index = Asset("sprites.v50/index.json");

  for (const auto& [file, key, value] : EntriesOf("gamedata")) {
    const std::string text = value.AsString();
    SCOPED_TRACE(file + ": " + key + " = " + text);
    if (sprites.contains(key)) {
      EXPECT_TRUE(index.Has(text));
    } else if (key.ends_with("Term") || key == "Tips" || key == "Text" || file == "ImprovementSettings") {
      EXPECT_TRUE(english.contains(text));
    } else if (formulas.contains(key)) {
      EXPECT_NO_THROW(Utils::Formula::FromJson(value));
      EXPECT_EQ(text.find("^x"), std::string::npos) << "without its brackets, an exponent reads as plain x";
    } else if (file == "SoundsList" || (file == "MusicList" && key.ends_with("Music"))) {
      EXPECT_TRUE(Files::Exists(Files::AssetFolder() + "/audio/" + text + ".ogg"));
    } else if (key == "SystemName" && file.ends_with("Avatars")) {
      EXPECT_TRUE(index.Has("avatars/" + text) && index.Has("avatars/" + text + "_locked"));
    }
  }
  for (const char* bundle : {"tutorials", "ratepopup"}) {
    for (const auto& [file, key, value] : EntriesOf(bundle)) {
      // TargetEmail is the one key in these bundles whose text need not be a term.
      EXPECT_TRUE(key == "TargetEmail" || english.contains(value.AsString())) << file << ": " << key;
    }
  }
}

TEST(Content, EveryNameInTheDataIsACityOrOneBuilding) {
  Names cities;
  Names buildings;
  for (const Json& city : Asset("gamedata/LocationsList.json")["Locations"].Items())
    cities.insert(city["Name"].AsString());
  const std::vector<Entry> entries = EntriesOf("gamedata");
  // All buildings are gathered before any reference is checked, since a reference may come before
  // its building. A failed insert means that the name was met twice.
  for (const auto& [file, key, value] : entries) {
    if (!file.starts_with("Buildings_") || key != "Name") continue;
    EXPECT_TRUE(buildings.insert(value.AsString()).second) << value.AsString() << " is there twice";
  }

  const Names cityKeys = {"City", "LocationName", "LockToLocation", "PrestigeLocation", "TargetLocation"};
  const Names buildingKeys = {"Building", "TargetBuilding", "TargetBuildingName"};
  for (const auto& [file, key, value] : entries) {
    const std::string name = value.AsString();
    // Both checks read as "if the key is of this kind, the name must exist", so other keys pass.
    EXPECT_TRUE(!cityKeys.contains(key) || cities.contains(name)) << file << ": " << key << " = " << name;
    // Only the part after the last slash is looked up, and without a slash that is the whole name.
    EXPECT_TRUE(!buildingKeys.contains(key) || buildings.contains(Strings::Split(name, '/').back()))
        << file << ": " << key << " = " << name;
  }
}

TEST(Content, EveryTermAndSpriteThatTheCodeNamesExists) {
  const Words english = WordsOf("en");
  const Json index = Asset("sprites.v50/index.json");
  // A literal counts as a term when it begins as some term does, such as "clans." or "SettingsScreen/".
  Names groups;
  // The group runs up to and including the first dot or slash. A term with neither gives an empty
  // group, as npos + 1 is 0, and no literal below has that group.
  for (const auto& [term, text] : english) groups.insert(term.substr(0, term.find_first_of("./") + 1));
  // Matches quoted text with a dot or slash after its first word and a letter or digit at its end.
  // A bare beginning such as "clans.", to be completed at run time, is not matched and so not
  // checked.
  const std::regex literal(R"re("(\w+[./][\w.-]*[A-Za-z0-9])")re");

  for (const auto& file : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& name : Matches(Files::Read(file.path()).value_or(""), literal)) {
      const std::string group = name.substr(0, name.find_first_of("./") + 1);
      if (name.ends_with(".h") || name.ends_with(".json") || name.ends_with(".png")) continue;
      const bool isSprite = group == "icons/" || group == "fx/" || group == "ui/" || group == "tutorial/";
      // Sprites must be in the index. Another literal must be a term only if some term shares its
      // group, so an unrelated "a.b" passes.
      EXPECT_TRUE(isSprite ? index.Has(name) : !groups.contains(group) || english.contains(name))
          << name << " in " << file.path();
    }
  }
}

TEST(Content, EveryLanguageHasEveryTermWithItsPlaceholdersInCharactersThatAFontHas) {
  const Words english = WordsOf("en");
  const std::regex placeholder(R"((\{\d+\}|%N%))");
  for (const Localization::LanguageInfo& language : Localization::Languages()) {
    const Words words = WordsOf(language.Code);
    // Together with the lookup of each English term below, equal counts rule out extra terms.
    EXPECT_EQ(words.size(), english.size()) << language.Code;
    for (const auto& [term, original] : english) {
      // A missing term becomes empty text, which fails below under its name instead of throwing
      // here.
      const std::string text = words.contains(term) ? words.at(term) : "";
      SCOPED_TRACE(language.Code + ": " + term);
      EXPECT_FALSE(text.empty());
      // A text that counts gives each of the language's forms, and each of them says it all.
      const std::vector<std::string> forms = Strings::Split(text, '|');
      // A text has several forms only where the English one does, and then exactly as many as the
      // language needs, so a stray | fails.
      EXPECT_EQ(forms.size(), original.find('|') != std::string::npos ? language.CountForms : 1);
      for (const std::string& form : forms) {
        // Each form is compared with the first English one as a set: {1} before {0} is fine, a
        // lost {0} is not.
        EXPECT_EQ(Matches(form, placeholder), Matches(Strings::Split(original, '|').at(0), placeholder)) << form;
      }
      for (const char32_t character : Strings::Decode(text)) {
        EXPECT_TRUE(character == U'\n' || Fonts::HasCharacter(character)) << Strings::Encode({&character, 1});
      }
    }
  }
}

}  // namespace
}  // namespace Crownspire
