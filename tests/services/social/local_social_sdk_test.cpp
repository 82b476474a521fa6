/*
 * Checks which SignInProblem the sign-in dialog is asked to show for a given server reply, or for
 * none. Each check goes through ProblemAt, which builds an SDK with a Host that submits a name,
 * starts a login, waits until no request is under way, polls once and returns what the Host
 * recorded. The server's side is a ScriptedServer whose reply is fixed when it is made, so the
 * table tests start a new one for each case.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <thread>

#include "services/http/requests_under_way.h"
#include "services/http/scripted_server.h"
#include "services/social/local_social_sdk.h"

namespace Crownspire::Services {
namespace {

using namespace std::chrono_literals;
using Testing::ScriptedServer;

/// Submits at once whatever the dialog is given, and keeps the problem that it is asked to show.
class Host final : public SignInHost {
 public:
  Host(std::optional<SignInProblem>& shown, std::string name) : shown_(shown), name_(std::move(name)) {}

  void OpenDialog(Answers answers) override { answers.Submit(name_, "open sesame"); }
  void ShowProblem(SignInProblem problem, int) override { shown_ = problem; }
  void CloseDialog() override {}
  std::string LoadToken() override { return {}; }
  void StoreToken(const std::string&) override {}
  std::optional<std::string> AvatarPicture(const std::string&) override { return std::nullopt; }

 private:
  // Refers to the caller's variable, because the SDK owns the Host and the result has to outlast
  // both.
  std::optional<SignInProblem>& shown_;
  std::string name_;
};

std::optional<SignInProblem> ProblemAt(const std::string& portSuffix, const std::string& name = "Ada Lovelace") {
  // Declared before the SDK, so it is destroyed after the Host that refers to it.
  std::optional<SignInProblem> shown;
  LocalSocialSdk sdk({.Url = "http://127.0.0.1" + portSuffix, .ServerKey = "key", .Timeout = 100ms},
                     std::make_unique<Host>(shown, name));
  sdk.LogInWithReadPermissions({}, [](const SocialLoginResult&) {});
  while (RequestsUnderWay() > 0) std::this_thread::sleep_for(1ms);
  sdk.Poll();
  return shown;
}

TEST(LocalSocialSdk, TellsAServerThatAnswersTooLateFromOneOutOfReach) {
  const ScriptedServer silent("");
  std::string refused;
  {
    // Leaving the scope closes this listener, so its port then refuses connections. The silent
    // server still holds its own port meanwhile, so the two numbers differ.
    const ScriptedServer closed("");
    refused = closed.PortSuffix();
  }
  EXPECT_EQ(ProblemAt(silent.PortSuffix()), SignInProblem::ServerSlow);
  EXPECT_EQ(ProblemAt(refused), SignInProblem::Unreachable);
}

// The length is counted from the body, so a client knows where the reply ends: the 32 bytes of the
// HTML page below give "Content-Length: 32".
std::string Refusal(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " No\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A 503 means a busy name only when its body gives that reason. Without a reason, or with a body
// that isn't JSON, it counts as a server out of reach.
TEST(LocalSocialSdk, TellsANameBusyWithOtherSignInsFromAServerInTrouble) {
  const std::pair<std::string, SignInProblem> cases[] = {
      {Refusal(503, R"({"Code":503,"Message":"Busy","RetryAfter":1,"Reason":"NameBusy"})"), SignInProblem::NameBusy},
      {Refusal(503, R"({"Code":503,"Message":"The server can't reach its data; try again soon"})"),
       SignInProblem::Unreachable},
      {Refusal(503, "<html>Service Unavailable</html>"), SignInProblem::Unreachable},
      {Refusal(429, R"({"Code":429,"Message":"Wait","RetryAfter":4})"), SignInProblem::TooManyTries},
  };
  for (const auto& [reply, problem] : cases) {
    const ScriptedServer server(reply);
    EXPECT_EQ(ProblemAt(server.PortSuffix()), problem) << reply;
  }
}

TEST(LocalSocialSdk, TellsARefusedNameByTheServersReasonAndWithoutOneAsNotAllowed) {
  const std::pair<std::string, SignInProblem> cases[] = {
      {R"({"Code":400,"Message":"Mixed","Reason":"NameMixesScripts"})", SignInProblem::NameMixesScripts},
      {R"({"Code":400,"Message":"Technical","Reason":"NameTechnicalLetter"})", SignInProblem::NameTechnicalLetter},
      {R"({"Code":400,"Message":"Marks","Reason":"NamePiledMarks"})", SignInProblem::NamePiledMarks},
      {R"({"Code":400,"Message":"Hidden","Reason":"NameHiddenSign"})", SignInProblem::NameHiddenSign},
      {R"({"Code":400,"Message":"Long","Reason":"NameTooLong"})", SignInProblem::NameTooLong},
      // An older server gives no reason, and a newer one may give one that this game doesn't know.
      {R"({"Code":400,"Message":"The name mixes the letters of different scripts"})", SignInProblem::NameNotAllowed},
      {R"({"Code":400,"Message":"New","Reason":"NameSomethingElse"})", SignInProblem::NameNotAllowed},
  };
  for (const auto& [body, problem] : cases) {
    const ScriptedServer server(Refusal(400, body));
    EXPECT_EQ(ProblemAt(server.PortSuffix()), problem) << body;
  }
  // One too long for the server is told so before it is sent.
  const ScriptedServer unasked("");
  // This server never answers, so a name that was sent would run into the timeout and show
  // ServerSlow, as in the first test. NameTooLong therefore shows that the length was checked on
  // this side.
  EXPECT_EQ(ProblemAt(unasked.PortSuffix(), std::string(33, 'a')), SignInProblem::NameTooLong);
}

}  // namespace
}  // namespace Crownspire::Services
