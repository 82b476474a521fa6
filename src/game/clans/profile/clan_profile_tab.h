#pragma once

#include "engine/core/scene_singleton.h"
#include "game/clans/profile/clan_profile_view.h"

namespace Crownspire::Clans::Ui {

/// The tab that shows the card of the player's clan.
class ClanProfileTab final : public SceneSingleton<ClanProfileTab> {
 public:
  void Layout(Node root) { root.Add({Make<ClanProfileView>("ClanCard").Stretch().Bind(profileView_)}); }

  void UpdateClanInfo();

 private:
  void OnEnable() override { UpdateClanInfo(); }

  Ref<ClanProfileView> profileView_;
};

}  // namespace Crownspire::Clans::Ui
