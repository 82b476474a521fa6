/*
 * Stores settings in a plain and an encrypted file and reads them back after closing and opening
 * both, as a new start of the game would. Some tests harm the files in between or make their
 * writes fail, and check what is recovered, set aside or lost. The folder must be opened before
 * the files and closed after them. The chosen language is tested here because it is kept between
 * starts.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/locale/localization.h"
#include "engine/prefs/user_folders.h"

namespace Crownspire {
namespace {

class Preferences : public testing::Test {
 protected:
  void SetUp() override {
    UserFolders::Open(folder_.Path());
    PrefFiles::Open();
  }

  void TearDown() override {
    // The hook goes first because closing the files may still write. The rest is closed in the
    // reverse order of opening.
    Files::SetWriteFault(nullptr);
    Localization::Close();
    PrefFiles::Close();
    UserFolders::Close();
  }

  // Drops what is held in memory, so that later reads show what reached the disk.
  static void Restart() {
    PrefFiles::Close();
    PrefFiles::Open();
  }

  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }

  Files::TemporaryFolder folder_;
};

TEST_F(Preferences, ValuesComeBackExactlyAfterARestart) {
  Prefs::SetFloat("volume", 0.7f);
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  SecurePrefs::SetDouble("coins", 1.2345678901234567e300);
  // Larger than 2^53, so a detour through a double would lose the last digit.
  SecurePrefs::SetInt64("ticks", 637000000000000001);
  SecurePrefs::SetString("token", "secret \"Ключ\"\n");
  Restart();
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.7f);
  EXPECT_FALSE(Prefs::HasKey("gone"));
  EXPECT_FALSE(Prefs::HasKey("coins"));
  EXPECT_EQ(SecurePrefs::GetDouble("coins"), 1.2345678901234567e300);
  EXPECT_EQ(SecurePrefs::GetInt64("ticks"), 637000000000000001);
  // The stored number does not fit an int, so the default is returned.
  EXPECT_EQ(SecurePrefs::GetInt("ticks", -1), -1);
  EXPECT_EQ(SecurePrefs::GetString("token"), "secret \"Ключ\"\n");
  EXPECT_EQ(Files::Read(Path("secure-prefs"))->find("secret"), std::string::npos);
}

TEST_F(Preferences, ChangesAreWrittenInBatches) {
  int writes = 0;
  Files::SetWriteFault([&](const std::string&, Files::WriteStep step) {
    // A write is counted at its rename, the step that puts the new file in place.
    writes += step == Files::WriteStep::Rename ? 1 : 0;
    return false;
  });
  // Four seconds with a change in each frame. Steady changes must neither cause a write each time
  // nor put it off for good.
  for (int frame = 0; frame < 240; ++frame) {
    Prefs::SetInt("frame", frame);
    PrefFiles::Update(1.0f / 60);
  }
  EXPECT_EQ(writes, 1);
}

TEST_F(Preferences, AFailedFlushIsReportedAndTriedAgain) {
  SecurePrefs::SetInt("gems", 5);
  Files::SetWriteFault([](const std::string&, Files::WriteStep) { return true; });
  EXPECT_FALSE(SecurePrefs::Flush());
  // Has to come before the restart, whose closing makes the second attempt.
  Files::SetWriteFault(nullptr);
  Restart();
  EXPECT_EQ(SecurePrefs::GetInt("gems"), 5);
}

TEST_F(Preferences, DamagedAndForgedFilesAreSetAside) {
  SecurePrefs::SetInt("gems", 5);
  PrefFiles::Close();
  std::string forged = *Files::Unseal(*Files::Read(Path("secure-prefs")));
  // The content is changed and then sealed anew. The seal therefore holds, and the refusal has to
  // come from the encrypted content itself.
  forged[forged.size() - 3] ^= '5' ^ '9';
  Files::Write(Path("secure-prefs"), Files::Seal(forged));
  Files::Write(Path("prefs"), "junk");

  PrefFiles::Open();
  EXPECT_FALSE(SecurePrefs::HasKey("gems"));
  EXPECT_TRUE(Files::Exists(Path("secure-prefs.bad")));
  EXPECT_EQ(Files::Read(Path("prefs.bad")), "junk");
}

TEST_F(Preferences, TheEncryptedStoreAndItsKeyComeBackFromTheGenerationBefore) {
  using enum PrefFiles::Found;
  // Flips one bit in the middle of the file.
  const auto flip = [](const std::string& path) {
    std::string bytes = Files::Read(path).value();
    bytes[bytes.size() / 2] ^= 1;
    Files::Write(path, bytes);
  };
  // Each case has a harm, the gems expected after it and what the store reports. Losing the
  // current store falls back to the 5 before it. A harmed, missing or wrong copy of the key costs
  // nothing, as the other copy still opens the store. With both stores damaged nothing is left,
  // and gems read as 0.
  const struct {
    std::function<void()> Harm;
    int Gems;
    PrefFiles::Found Found;
  } cases[] = {
      {[] {}, 6, Sound},
      {[&] { flip(Path("secure-prefs")); }, 5, Previous},
      {[&] { Files::Remove(Path("secure-prefs")); }, 5, Previous},
      {[&] { Files::Remove(Path("install-key")); }, 6, Sound},
      {[&] { Files::Write(Path("install-key"), Files::Seal(std::string(32, 'k'))); }, 6, Sound},
      {[&] { flip(Path("install-key.prev")); }, 6, Sound},
      {[&] {
         flip(Path("secure-prefs"));
         flip(Path("secure-prefs.prev"));
       },
       0, Damaged},
  };
  for (const auto& [harm, gems, found] : cases) {
    // Each restart writes a generation, so the current file holds 6 and the one before it 5.
    for (const int value : {5, 6}) {
      SecurePrefs::SetInt("gems", value);
      Restart();
    }
    // The files are harmed while closed, or closing could write over the harm.
    PrefFiles::Close();
    harm();
    PrefFiles::Open();
    EXPECT_EQ(SecurePrefs::GetInt("gems"), gems);
    EXPECT_EQ(PrefFiles::SecureFound(), found);
    // Both copies of the key hold the one in use again.
    EXPECT_EQ(Files::Read(Path("install-key")), Files::Read(Path("install-key.prev")));
  }
}

TEST_F(Preferences, TheChosenLanguageOutranksTheSystems) {
  Localization::Open("de");
  EXPECT_EQ(Localization::Language(), "de");
  int changes = 0;
  Localization::LanguageChanged().Connect(nullptr, [&] { ++changes; });
  // One change is heard: the second "ja" is already set, and "xx" is not a known language.
  for (const char* code : {"ja", "ja", "xx"}) Localization::SetLanguage(code);
  EXPECT_EQ(changes, 1);

  Localization::Close();
  Restart();
  // The system still asks for German, but the stored choice wins.
  Localization::Open("de");
  EXPECT_EQ(Localization::Language(), "ja");
}

TEST(UserFoldersDeathTest, ASecondGameOnTheSameFolderIsRefused) {
  const Files::TemporaryFolder folder;
  UserFolders::Open(folder.Path());
  const auto openAgain = [&] {
    try {
      UserFolders::Open(folder.Path());
    } catch (const std::runtime_error& error) {
      std::fputs(error.what(), stderr);
      // Leaves the child process at once, without exit handlers or static destructors. If the
      // folder opened a second time, this exit would not be reached and the test would fail.
      std::_Exit(1);
    }
  };
  EXPECT_EXIT(openAgain(), testing::ExitedWithCode(1), "already running");
  UserFolders::Close();
  // Closing gives the folder free for the next game.
  EXPECT_NO_THROW(UserFolders::Open(folder.Path()));
  UserFolders::Close();
}

}  // namespace
}  // namespace Crownspire
