/*
 * Damages the files of a device's encrypted store, its key and its saves while another device is
 * in hand or the game is closed, then resumes and checks which account comes back. The cases go
 * from one bad file, which goes unnoticed, to the loss of everything that names the account, which
 * the player is told.
 */
#include "base/files.h"
#include "game/economy/saves/save_stores.h"
#include "game/online/client/nakama_client.h"
#include "game/online/cloud_service.h"
#include "game/support/online_test.h"

namespace Crownspire::Cloud {
namespace {

class DamagedStore : public OnlineTest {
 protected:
  std::string Path(const std::string& device, const std::string& file) const { return FolderOf(device) + "/" + file; }

  /// Plays a while, so that every store has a generation before the present one.
  void PlayAndSave() {
    Play("add-coins Egypt 100\nquit");
    Resume("Ada");
  }
};

using Damage = std::function<void(const std::string& path, const std::string& foreign)>;

void FlipAByte(const std::string& path, const std::string&) {
  std::string bytes = Files::Read(path).value();
  // Flips one bit of the middle byte and keeps the length. The file must not be empty, or the
  // index would lie outside it.
  bytes[bytes.size() / 2] ^= 0x10;
  Files::Write(path, bytes);
}

void Truncate(const std::string& path, const std::string&) {
  const std::string bytes = Files::Read(path).value();
  Files::Write(path, bytes.substr(0, bytes.size() / 2));
}

void Empty(const std::string& path, const std::string&) {
  Files::Write(path, "");
}

void CopyForeign(const std::string& path, const std::string& foreign) {
  // The copied file is whole and well formed but belongs to another device, so a check of its form
  // alone wouldn't catch it.
  Files::Write(path, Files::Read(foreign).value());
}

void Delete(const std::string& path, const std::string&) {
  Files::Remove(path);
}

TEST_F(DamagedStore, EachDamageOfTheEncryptedStoreOrItsKeyBringsTheSameAccountBack) {
  // Made only to supply the foreign store and key for CopyForeign.
  NewGame("Other");
  NewGame("Ada");
  PlayAndSave();
  const std::string account = NakamaClient::Self()->Id;
  const struct {
    const char* File;
    Damage Harm;
  } cases[] = {{"secure-prefs", FlipAByte},   {"secure-prefs", Truncate}, {"secure-prefs", Empty},
               {"secure-prefs", CopyForeign}, {"secure-prefs", Delete},   {"install-key", FlipAByte},
               {"install-key", Truncate},     {"install-key", Empty},     {"install-key", CopyForeign},
               {"install-key", Delete}};
  for (const auto& [file, harm] : cases) {
    SCOPED_TRACE(file);
    // Ada's device is put down before her files change, so her game meets the damage at the next
    // Resume.
    PickUp("Other");
    harm(Path("Ada", file), Path("Other", file));
    Resume("Ada");
    EXPECT_EQ(NakamaClient::Self()->Id, account);
    Play("wait 1\nexpect-no AccountLostPopup\nexpect-no SaveLostPopup");
  }
}

TEST_F(DamagedStore, WithEveryGenerationOfTheStoreGoneTheSaveNamesTheAccountAndTheSignInIsAskedFor) {
  ExpectError("'LinkFacebook'");
  NewGame("Ada", {.Gems = 7});
  SignIn("ada");
  PlayAndSave();
  const std::string account = NakamaClient::Self()->Id;
  PickUp("Ada");
  for (const char* file : {"secure-prefs", "secure-prefs.prev", "install-key", "install-key.prev"}) {
    Files::Remove(Path("Ada", file));
  }
  Resume("Ada");
  // The account is found through the save, but the sign-in is not, hence the popup that asks for
  // it.
  EXPECT_EQ(NakamaClient::Self()->Id, account);
  EXPECT_FALSE(CloudService::IsFacebookLoggedIn());
  Play("expect-no AccountLostPopup\npress SignInAgainPopup/Action");
  FillSignIn("ada");
  EXPECT_TRUE(CloudService::IsFacebookLoggedIn());
  EXPECT_EQ(NakamaClient::Self()->Id, account);
}

TEST_F(DamagedStore, AnAccountThatCannotBeFoundAgainIsTold) {
  NewGame("Ada");
  PlayAndSave();
  const std::string account = NakamaClient::Self()->Id;
  PickUp("Ada");
  // Saves that name no device, with a store that can't be read.
  for (const std::string& path : {Path("Ada", "file.sv"), Files::PreviousOf(Path("Ada", "file.sv"))}) {
    Saves::OnlineSaveData save = Saves::TryLoadFromTextFile(path).value();
    save.DeviceId.clear();
    Saves::SaveToTextFile(path, save);
  }
  // The present store stays in place and only its keys go, so it is there but can't be opened.
  // With no device named in the saves either, a new account is made.
  for (const char* file : {"secure-prefs.prev", "install-key", "install-key.prev"}) Files::Remove(Path("Ada", file));
  Resume("Ada");
  EXPECT_NE(NakamaClient::Self()->Id, account);
  Play("wait-for AccountLostPopup/Message\nexpect-no SaveLostPopup");
}

}  // namespace
}  // namespace Crownspire::Cloud
