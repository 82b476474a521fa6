#include <gmock/gmock.h>

#include <optional>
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
  explicit Host(std::optional<SignInProblem>& shown) : shown_(shown) {}

  void OpenDialog(Answers answers) override { answers.Submit("Ada Lovelace", "open sesame"); }
  void ShowProblem(SignInProblem problem, int) override { shown_ = problem; }
  void CloseDialog() override {}
  std::string LoadToken() override { return {}; }
  void StoreToken(const std::string&) override {}
  std::optional<std::string> AvatarPicture(const std::string&) override { return std::nullopt; }

 private:
  std::optional<SignInProblem>& shown_;
};

std::optional<SignInProblem> ProblemAt(const std::string& portSuffix) {
  std::optional<SignInProblem> shown;
  LocalSocialSdk sdk({.Url = "http://127.0.0.1" + portSuffix, .ServerKey = "key", .Timeout = 100ms},
                     std::make_unique<Host>(shown));
  sdk.LogInWithReadPermissions({}, [](const SocialLoginResult&) {});
  while (RequestsUnderWay() > 0) std::this_thread::sleep_for(1ms);
  sdk.Poll();
  return shown;
}

TEST(LocalSocialSdk, TellsAServerThatAnswersTooLateFromOneOutOfReach) {
  const ScriptedServer silent("");
  std::string refused;
  {
    const ScriptedServer closed("");
    refused = closed.PortSuffix();
  }
  EXPECT_EQ(ProblemAt(silent.PortSuffix()), SignInProblem::ServerSlow);
  EXPECT_EQ(ProblemAt(refused), SignInProblem::Unreachable);
}

std::string Refusal(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) +
         " No\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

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

}  // namespace
}  // namespace Crownspire::Services
