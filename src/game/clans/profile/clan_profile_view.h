#pragma once

#include "game/clans/profile/clan_summary.h"
#include "game/clans/widgets/fading_popup.h"

namespace Crownspire {
class InputField;
}

namespace Crownspire::Clans::Ui {

/// The card of the player's own clan: the owner edits its motto, the owner and deputies its minimum, and anyone leaves.
class ClanProfileView final : public Component {
 public:
  void Layout(Node root);

  void SetData(const ClanInfo& clan);

 private:
  void Awake() override;

  void OnMottoEdited();
  void OnMinPrestigeEdited();
  static void LeaveGroupClick();

  Ref<ClanSummary> summary_;
  Ref<InputField> mottoInput_, minPrestigeInput_;
  Ref<FadingPopup> leavePopup_;
  Ref<Text> leaveText_;
  std::string clanId_;
};

}  // namespace Crownspire::Clans::Ui
