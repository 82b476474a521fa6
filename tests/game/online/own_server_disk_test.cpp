/*
 * Answers the cloud save with canned HTTP 507 replies from a scripted local server and checks
 * which popup the player then sees. Both tests sign in and open the cloud save screen first, and
 * point NakamaClient at the scripted server afterwards, so that the refusal meets the save and not
 * the login. One test varies OnThisDevice under a fixed reply, the other varies the reply with
 * OnThisDevice set.
 */
#include "app/online_settings.h"
#include "game/online/client/nakama_client.h"
#include "game/support/online_test.h"
#include "services/http/scripted_server.h"

namespace Crownspire::Cloud {
namespace {

using OwnServerDisk = OnlineTest;

TEST_F(OwnServerDisk, AServerWhoseDiskIsFullIsToldAsTheDiskNotAsTheConnection) {
  ExpectError("Nakama error");
  NewGame("Ada");
  SignIn("ada");
  Play("press Settings\npress CloudSave");

  const std::string body = R"({"Code":507,"Message":"The server can't write to its disk"})";
  const Testing::ScriptedServer full(
      fmt::format("HTTP/1.1 507 Insufficient Storage\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
  // Both passes get the same bytes, so OnThisDevice alone accounts for the difference. The first
  // pass ends with its popup gone; a leftover one would fail the second pass's expect-no
  // ServerDiskPopup.
  for (const bool onThisDevice : {true, false}) {
    auto address = NakamaClient::ServerData();
    App::SetAddress(address, "http://127.0.0.1" + full.PortSuffix());
    address.OnThisDevice = onThisDevice;
    NakamaClient::Init(address);
    if (onThisDevice) {
      // The one-second wait gives a general error popup time to turn up beside the disk popup
      // before the script says there is none.
      Play(R"(tap CloudSettingsScreen/Save
              wait-for ServerDiskPopup/Title The disk is full
              wait 1
              expect-no CloudErrorPopup
              tap ServerDiskPopup/Ok
              wait-gone ServerDiskPopup)");
    } else {
      // Another machine's disk is no business of the player's.
      Play("tap CloudSettingsScreen/Save\npress CloudErrorPopup/Ok\nexpect-no ServerDiskPopup");
    }
  }
}

TEST_F(OwnServerDisk, EachReasonForARefusedWriteKeepsItsOwnWords) {
  ExpectError("Nakama error");
  NewGame("Ada");
  SignIn("ada");
  Play("press Settings\npress CloudSave");
  const struct {
    const char* Reply;
    const char* Popup;
    const char* Title;
  } cases[] = {
      {R"({"Code":507,"Message":"The server can't write to its disk","Reason":"DiskFull"})", "ServerDiskPopup",
       "The disk is full"},
      {R"({"Code":507,"Message":"The server's data folder is gone","Reason":"FolderGone"})", "ServerFolderPopup",
       "The data folder is gone"},
      // From a server that gives no reason.
      {R"({"Code":507,"Message":"The server can't write to its disk"})", "ServerDiskPopup", "The disk is full"},
  };
  // Every round closes its popup again, which leaves the Save button free for the next round's
  // tap.
  for (const auto& [reply, popup, title] : cases) {
    SCOPED_TRACE(reply);
    const std::string body = reply;
    const Testing::ScriptedServer refusing(
        fmt::format("HTTP/1.1 507 Insufficient Storage\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    auto address = NakamaClient::ServerData();
    App::SetAddress(address, "http://127.0.0.1" + refusing.PortSuffix());
    address.OnThisDevice = true;
    // The scripted server lives for one round, so the client has to be pointed at the new port
    // each time.
    NakamaClient::Init(address);
    Play(fmt::format(R"(tap CloudSettingsScreen/Save
                        wait-for {0}/Title {1}
                        tap {0}/Ok
                        wait-gone {0})",
                     popup, title));
  }
}

}  // namespace
}  // namespace Crownspire::Cloud
