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
  for (const bool onThisDevice : {true, false}) {
    auto address = NakamaClient::ServerData();
    App::SetAddress(address, "http://127.0.0.1" + full.PortSuffix());
    address.OnThisDevice = onThisDevice;
    NakamaClient::Init(address);
    if (onThisDevice) {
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

}  // namespace
}  // namespace Crownspire::Cloud
