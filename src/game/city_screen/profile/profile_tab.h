#pragma once

#include "engine/ui/node.h"

namespace Crownspire {
class Image;
class Text;
}  // namespace Crownspire

namespace Crownspire::UI {

class CurrencyGroup;
class FriendsScrollPanel;

/// The city's tab about the player: name, avatar and figures, and the friends or the invitation to sign in.
class ProfileTab : public Component {
 public:
  static constexpr int FriendsUpdateIntervalSec = 60;
  /// Places beyond this one aren't known.
  static constexpr int LeaderboardTopCount = 200;

  void Layout(Node root);

  /// The coins per second that the city collects by itself.
  static double CalcCps(std::string_view location);

  /// Refreshes the friends when the player is signed in already.
  void FacebookLogin();
  void FacebookLogout();
  void UpdateFbView();
  /// With the words of a failed login, when there was one.
  void ShowNeedLogin(std::string_view errorTerm = {});

 private:
  enum class UiStates { Loading, NeedLogin, NoFriends, HaveFriends };

  Node PlayerCard();
  Node Figures();
  Node FriendsCard();

  void OnEnable() override;
  void OnDisable() override { HideTooltips(); }
  void Update() override { UpdateStats(); }

  void UpdateStats();
  void SetState(UiStates state);
  void HideTooltips();
  /// The answer is kept for the whole run, also when this tab is gone by then.
  void UpdateFriendsLeaderboard();

  Ref<Image> flagImage_;
  Ref<Text> ratingText_, prestigeText_, cityCoinsText_, cpsText_;
  Ref<GameObject> prestigeTooltip_, ratingTooltip_;
  Ref<GameObject> anonPanel_, fbLoginError_, fbNotHaveFriendsPanel_, spinnerPanel_, accountButtons_;
  Ref<FriendsScrollPanel> friendsScrollPanel_;
  Ref<CurrencyGroup> reward_;
};

}  // namespace Crownspire::UI
