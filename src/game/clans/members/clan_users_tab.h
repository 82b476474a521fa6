#pragma once

#include <optional>
#include "base/promise.h"
#include "engine/core/scene_singleton.h"
#include "game/clans/clan_records.h"
#include "game/clans/widgets/fading_popup.h"

namespace Crownspire {
class Button;
class Text;
}  // namespace Crownspire
namespace Crownspire::UI {
class ScrollOptimizer;
}

namespace Crownspire::Clans::Ui {

/// The clan's members by their crowns, and what the player's role allows to be done with the selected one.
class ClanUsersTab final : public SceneSingleton<ClanUsersTab> {
 public:
  void Layout(Node root);

  void UpdateView(bool takeCached);
  void SetSelected(const ClanUser& member);

  /// Each does nothing unless the player may do it to the selected member.
  void PromoteSelectedUser();
  void DemoteSelectedUser();
  void KickSelectedUser();

 private:
  /// A button and the dialog that asks before it acts.
  struct RoleAction {
    Ref<Button> Trigger;
    Ref<FadingPopup> Popup;
    Ref<Text> MemberName;
  };

  void Awake() override;
  void OnEnable() override { UpdateView(true); }

  void ShowMembers(const ClanInfo& clan, const ClanUsers& users);
  void OnRowReveal(GameObject& row, int index) const;
  void UpdateButtons();
  void Ask(const RoleAction& action) const;
  void RefreshAfter(const Promise<>& change);

  /// Whether the player is the owner and the selected member has that role.
  bool OwnerSelected(ClanMemberRole role) const;
  bool CanKick() const;

  Ref<UI::ScrollOptimizer> scroller_;
  Ref<GameObject> actions_;
  RoleAction promote_, demote_, kick_;

  std::string clanId_;
  ClanMemberRole myRole_ = ClanMemberRole::Member;
  ClanUsers users_;
  std::optional<ClanUser> selected_;
};

}  // namespace Crownspire::Clans::Ui
