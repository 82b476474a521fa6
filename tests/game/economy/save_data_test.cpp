/*
 * Fixes the forms in which a save is stored: JSON, a binary form, and the cloud text, which is the
 * JSON packed with LZMA and written in Base64. Saves must come back equal, and damaged input must
 * throw instead of loading in part. A newer format raises an error of its own, which carries the
 * version. Most tests start from one rich save with a fixed date. One of them runs the xz program,
 * which has to be installed.
 */
#include "game/economy/saves/save_data.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "drive/prepared_save.h"
#include "game/economy/saves/lzma_stream.h"

namespace Crownspire::Saves {
namespace {

// Adds values that are easily lost on the way: quotes and a letter outside ASCII, the largest
// finite double, and a float that has no exact binary value.
OnlineSaveData PlayedSave() {
  OnlineSaveData save = Drive::MakeSave(Drive::SaveRecipe::Rich(), DateTime::FromUnixSeconds(1.8e9));
  save.PlayerDisplayName = "Zoë \"Z\"";
  save.Locations[1].Coins = 1.7976931348623157e308;
  save.Locations[1].TowerBonusValue = 1.1f;
  save.Locations[2].Improvements = {true, false};
  save.Purchases = {"Cat"};
  return save;
}

TEST(SaveData, TheJsonFormHasItsMembersInOrder) {
  OnlineSaveData save;
  // A default date is written out as year 1, while a date that was never set stays an empty
  // string; the expected text has both.
  save.Locations.emplace_back().UserBuildings.emplace_back().UpgradeEndDate = DateText({});
  // Compared as text, so the order of the members counts, and so does the form of numbers: a
  // floating value keeps its ".0".
  EXPECT_EQ(save.ToJson().Dump(),
            R"({"DeviceId":"","FacebookId":"","PlayerDisplayName":"","SelectedAvatar":"","Prestige":0.0,"Gems":0,)"
            R"("X2BoosterDurationSeconds":0.0,"X2BoosterUseTime":"","NextWonderIndex":0,)"
            R"("FacebookRewardReceived":false,"GiftsReceived":1,"GiftLastUseTime":"","GiftsStreak":0,)"
            R"("MaxGiftsStreak":0,"PerfectStreakAchiev":0,"WondersByPrestige":0,"Tutorials":true,"TutorialScreens":[],)"
            R"("RateGame":true,"VideoAdCount":0,"TowerGamesCount":0,"LeaderboardTopResult":1000,)"
            R"("LeaderboardCurrentResult":-1,"Locations":[{"Name":"","UserDisplayName":"","PopupSeen":false,)"
            R"("Coins":0.0,"Capital":0.0,"BestScore":0,"TowerBonusEndTime":"","TowerBonusValue":1.0,"Decorations":[],)"
            R"("UserBuildings":[{"Name":"","Position":{"x":0.0,"y":0.0,"z":0.0},"Level":0,"UpgradeInProgress":false,)"
            R"("UpgradeLevels":1,"UpgradeStartDate":"","UpgradeEndDate":"0001-01-01T00:00:00.0000000","X2Speed":false,)"
            R"("CoinsPool":0.0,"CoinsWaitingStartTime":""}],"ImprovementsRanges":[],"Improvements":[]}],)"
            R"("Achievements":[],"Wonders":[],"Purchases":[],"Quests":[],"AutocollectOff":false,"FormatVersion":1})");
}

TEST(SaveData, TheBinaryFormComesBackWholeAndNoPartOfItIsTakenForASave) {
  OnlineSaveData save = PlayedSave();
  // The JSON form above has no such member, so this is set just for the binary round trip.
  save.UpdatedAt = DateTime::FromUnixSeconds(1.9e9);
  const std::string bytes = save.ToBinary();
  EXPECT_EQ(OnlineSaveData::FromBinary(bytes), save);
  // Tries the cuts at 0, 13, 26 and so on; the full length, which is valid, is never among them.
  for (std::size_t length = 0; length < bytes.size(); length += 13) {
    EXPECT_THROW(OnlineSaveData::FromBinary(bytes.substr(0, length)), std::runtime_error) << length;
  }
}

TEST(SaveData, TheCloudTextComesBackAndXzReadsIt) {
  const OnlineSaveData save = PlayedSave();
  EXPECT_EQ(OnlineSaveData::Decompress(save.Compress()), save);

  const std::string json = save.ToJson().Dump();
  const std::string stream = Digest::FromBase64(save.Compress()).value();
  // The header of an .lzma file: a byte of properties, four of dictionary size and eight of
  // unpacked length, low byte first. A JSON of 5000 bytes gives 8813. Two bytes are filled in
  // here, so the JSON must stay under 65536 bytes.
  EXPECT_EQ(Digest::ToHex(stream.substr(0, 13)),
            fmt::format("5d00004000{:02x}{:02x}000000000000", json.size() % 256, json.size() / 256));
  const Files::TemporaryFolder folder;
  Files::Write(folder.Path() + "/save.lzma", stream);
  // An independent decoder reads the stream, so an error shared by our packing and unpacking can't
  // hide. It leaves its result under the name without the extension.
  ASSERT_EQ(std::system(("xz --format=lzma -d " + folder.Path() + "/save.lzma").c_str()), 0);
  EXPECT_EQ(Files::Read(folder.Path() + "/save"), json);
}

TEST(SaveData, AnotherEncodersTextIsReadWithDefaultsForWhatItLacks) {
  // {"Gems":77,"Unknown":1,"Locations":[{"Name":"Egypt","Coins":1.5E+20},7]}
  const auto save = OnlineSaveData::Decompress(
      "XQAAQABIAAAAAAAAAAA9iITmU6ZtHsgvbP8u97G/xpz8zA/ganFAf3fFF8ysbzPZ3zzo5P"
      "4BzfbH5Std/T9K86DObhNFwPWP6ITTeo0Ekj6b4dxkAfQs/1ZowAA=");
  // The unknown member and the 7 among the locations are skipped, and what the text lacks keeps
  // its default.
  EXPECT_EQ(save, (OnlineSaveData{.Gems = 77, .Locations = {{.Name = "Egypt", .Coins = 1.5e20}}}));
}

TEST(SaveData, DamagedCloudTextsThrow) {
  const std::string stream = Digest::FromBase64(PlayedSave().Compress()).value();
  // Works on a copy, so each case has one damaged byte.
  const auto changed = [&stream](int index, char byte) { return std::string(stream).replace(index, 1, 1, byte); };
  // 12 bytes are one short of the header. Bytes 5 to 12 hold the unpacked length, so the changes
  // at 6, 7 and 11 make it disagree with the data: a 9 at index 7 claims 9 * 65536 bytes more.
  for (const std::string& damaged : {std::string(), stream.substr(0, 12), stream.substr(0, 200), changed(0, '\xFF'),
                                     changed(6, 1), changed(7, 9), changed(11, 0x7F)}) {
    EXPECT_THROW(OnlineSaveData::Decompress(Digest::ToBase64(damaged)), std::runtime_error);
  }
  EXPECT_THROW(OnlineSaveData::Decompress("not base64!"), std::runtime_error);
}

// A newer game's save is kept as it is, so it must never pass for a damaged one, nor load with its new fields dropped.
TEST(SaveData, EachFormOfASaveTellsANewerFormatFromDamageAndFromOurs) {
  const OnlineSaveData save = PlayedSave();
  const std::string binary = save.ToBinary();
  Json newer = save.ToJson();
  // The new number comes with a member that this version doesn't know; loading it would lose that
  // member without a word.
  newer.Set("FormatVersion", 2);
  newer.Set("Castles", Json::Array());
  // As the game wrote it before saves said their version.
  Json unversioned = Json::Object();
  // Copied member by member, leaving out the version, which also keeps the order.
  for (const auto& [name, value] : save.ToJson().Members()) {
    if (name != "FormatVersion") unversioned.Set(name, value);
  }

  // Turns the outcome into one number: the current version for a save that loads, the error's own
  // for a newer one, and 0 for damage. The newer error is caught first, so that it can't end up as
  // damage.
  const auto version = [](const std::function<OnlineSaveData()>& read) {
    try {
      read();
      return CurrentFormatVersion;
    } catch (const NewerSaveError& error) {
      return error.Version;
    } catch (const std::runtime_error&) {
      return 0;
    }
  };
  // The eighth byte of the binary form is the version, counted from '0'. It is judged before the
  // body, so "CROWNSV9" alone is newer and not cut short. It is read as unsigned: 0x80 gives 128 -
  // 48 = 80, where a signed char would fall below zero and look like damage. '0' and '/', the
  // character before it, lie below version 1 and are damage.
  const std::pair<std::function<OnlineSaveData()>, int> cases[] = {
      {[&] { return OnlineSaveData::FromBinary("CROWNSV2" + binary.substr(8)); }, 2},
      {[&] { return OnlineSaveData::FromBinary("CROWNSV9"); }, 9},
      // A version byte of 0x80 or more is a later version too, not a damaged file.
      {[&] { return OnlineSaveData::FromBinary("CROWNSV\x80" + binary.substr(8)); }, 0x80 - '0'},
      {[&] { return OnlineSaveData::FromBinary("CROWNSV\xFF"); }, 0xFF - '0'},
      {[&] { return OnlineSaveData::FromBinary("CROWNSV1" + binary.substr(8, 3)); }, 0},
      {[&] { return OnlineSaveData::FromBinary("CROWNSV0" + binary.substr(8)); }, 0},
      {[&] { return OnlineSaveData::FromBinary("CROWNSV/" + binary.substr(8)); }, 0},
      {[&] { return OnlineSaveData::FromBinary(binary); }, 1},
      {[&] { return OnlineSaveData::FromJson(newer); }, 2},
      {[&] { return OnlineSaveData::Decompress(Digest::ToBase64(LzmaStream::Pack(newer.Dump()))); }, 2},
      {[&] { return OnlineSaveData::FromJson(unversioned); }, 1},
  };
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(version(cases[index].first), cases[index].second) << index;
  }
  // Being accepted as version 1 isn't enough; the content must be the same too.
  EXPECT_EQ(OnlineSaveData::FromJson(unversioned), save);
}

TEST(SaveData, ImprovementsTravelAsRanges) {
  // Pairs of first and last index, both included. The first pair starts at -1 and covers the run
  // from index 0; -1, -1 means that there is none. So true, true, false, true becomes -1, 1 for
  // the first two and 3, 3 for the last.
  const std::pair<std::vector<bool>, std::vector<int>> cases[] = {{{}, {-1, -1}},
                                                                  {{false, false}, {-1, -1}},
                                                                  {{true}, {-1, 0}},
                                                                  {{false, true}, {-1, -1, 1, 1}},
                                                                  {{true, true, false, true}, {-1, 1, 3, 3}}};
  for (const auto& [flags, ranges] : cases) {
    EXPECT_EQ(EncodeImprovements(flags), ranges);
    // The count is passed in because the ranges don't tell how many false flags follow the last
    // true one.
    EXPECT_EQ(DecodeImprovements(ranges, flags.size()), flags);
  }
  // The first pair lies wholly below 0 and sets nothing, the second is cut to the three flags and
  // sets index 2, and the last number has no partner and is ignored.
  EXPECT_THAT(DecodeImprovements({INT_MIN, -5, 2, INT_MAX, 0}, 3), testing::ElementsAre(false, false, true));
}

}  // namespace
}  // namespace Crownspire::Saves
