#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/promise.h"

namespace Crownspire::Services {

struct SocialLoginResult {
  bool Cancelled = false;
  /// Empty when the player is logged in.
  std::string Error;
};

/// The player's social account. Every callback and promise of it is settled on the main thread.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  /// The callback comes whether or not it worked.
  virtual void Init(std::function<void()> onComplete) = 0;
  /// Tells the library that the game has come to the front.
  virtual void ActivateApp() {}
  /// Call it once a frame.
  virtual void Poll() {}

  virtual bool IsLoggedIn() const = 0;
  /// What the game server takes as proof of the login. A secret: never log it.
  virtual std::string AccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const SocialLoginResult&)> onDone) = 0;
  virtual void LogOut() = 0;

  /// Resolves with the id in the player's own profile.
  virtual Promise<std::string> GetMyId() = 0;
  /// Resolves with the PNG of a person's square picture.
  virtual Promise<std::string> GetPicture(const std::string& id) = 0;
};

}  // namespace Crownspire::Services
