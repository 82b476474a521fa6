#pragma once

#include <memory>

#include "services/backend/backend_client.h"
#include "services/social/sign_in_host.h"
#include "services/social/social_sdk.h"

namespace Crownspire::Services {

/// The social account on a computer: a name and a passphrase at the game server's own identity service.
class LocalSocialSdk final : public SocialSdk {
 public:
  LocalSocialSdk(BackendOptions server, std::unique_ptr<SignInHost> host);

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onComplete) override;
  void Poll() override { server_.Poll(); }

  bool IsLoggedIn() const override { return !token_.empty(); }
  std::string AccessToken() const override { return token_; }
  /// An identity has only a name and a picture, so there are no permissions to ask for.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const SocialLoginResult&)> onDone) override;
  void LogOut() override { SetToken({}); }

  Promise<std::string> GetMyId() override;
  /// The avatar that the person chose in the game, or else a picture that the server draws.
  Promise<std::string> GetPicture(const std::string& id) override;

 private:
  /// One showing of the dialog. Replies that come after it has ended are dropped.
  struct Attempt : Tracked {
    std::vector<std::function<void(const SocialLoginResult&)>> Waiting;
  };

  void SignIn(const std::string& name, const std::string& passphrase);
  /// With `mayTidy`, a name refused for an invisible sign is sent again without its invisible characters.
  void Send(const std::string& name, const std::string& passphrase, bool mayTidy);
  void Finish(const SocialLoginResult& result);
  void SetToken(const std::string& token);

  BackendClient server_;
  std::unique_ptr<SignInHost> host_;
  std::unique_ptr<Attempt> attempt_;
  std::string token_;
  bool initialized_ = false;
};

}  // namespace Crownspire::Services
