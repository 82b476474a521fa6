/*
 * Keeps one social library for the run and makes the local one at first use, unless UseSdk has put
 * another in its place. The local one gets a host from here, which shows the sign-in dialog, keeps
 * the token in the secure preferences and reads avatar pictures from their files. Sdk, UseSdk and
 * ShareSite all work on the same State, held by RunState.
 */
#include "game/online/social/social.h"

#include "base/files.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_data.h"
#include "engine/ui/canvas.h"
#include "game/foundation/resources/resource_loader.h"
#include "game/foundation/run_state.h"
#include "game/foundation/storage/pref_names.h"
#include "game/online/client/nakama_client.h"
#include "game/online/social/sign_in_dialog.h"
#include "services/social/local_social_sdk.h"

namespace Crownspire::Cloud::Social {
namespace {

struct State {
  std::unique_ptr<Services::SocialSdk> Sdk;
  std::string ShareSite;
};

class GameSignInHost final : public Services::SignInHost {
 public:
  /// It lies above the spinner and outside the popup queue, as a phone's own dialog would.
  void OpenDialog(Answers answers) override {
    const Node root = Make<SignInDialog>("SignInDialog", std::move(answers)).Bind(dialog_);
    root.With<Canvas>(Canvas::SystemOrder + 1).InScene().Object().KeepAcrossScenes();
  }

  void ShowProblem(Services::SignInProblem problem, int waitSeconds) override {
    // With no dialog bound there is nothing to tell, so the call is dropped.
    if (dialog_) dialog_->ShowProblem(problem, waitSeconds);
  }

  void CloseDialog() override {
    if (dialog_) dialog_->Object().Destroy();
  }

  std::string LoadToken() override { return SecurePrefs::GetString(Utils::PrefNames::SignInToken); }

  void StoreToken(const std::string& token) override {
    SecurePrefs::SetString(Utils::PrefNames::SignInToken, token);
    // Flushed at once, so that a new token does not wait for some later flush.
    SecurePrefs::Flush();
  }

  std::optional<std::string> AvatarPicture(const std::string& avatar) override {
    if (avatar.empty()) return std::nullopt;
    const Sprite picture = Utils::ResourceLoader::GetAvatar(avatar);
    // The sprite only leads to its file: what is returned is the file's content, not pixels. A
    // picture that cannot be found gives no value, as an empty name does.
    return picture ? Files::Read(picture.Data()->File) : std::nullopt;
  }

 private:
  Ref<SignInDialog> dialog_;
};

}  // namespace

Services::SocialSdk& Sdk() {
  std::unique_ptr<Services::SocialSdk>& sdk = Utils::RunState<State>().Sdk;
  if (!sdk) {
    sdk = std::make_unique<Services::LocalSocialSdk>(NakamaClient::ServerData().ToOptions(),
                                                     std::make_unique<GameSignInHost>());
  }
  return *sdk;
}

void UseSdk(std::unique_ptr<Services::SocialSdk> sdk) {
  // Call it before the first use of Sdk. The assignment destroys a library that was already made,
  // and references handed out earlier would dangle.
  Utils::RunState<State>().Sdk = std::move(sdk);
}

std::string& ShareSite() {
  return Utils::RunState<State>().ShareSite;
}

}  // namespace Crownspire::Cloud::Social
