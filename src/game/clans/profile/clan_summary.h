#pragma once

#include "engine/ui/node.h"
#include "game/clans/clan_records.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::Clans::Ui {

/// The head of a clan's profile: its name and code above its four figures.
class ClanSummary final : public Component {
 public:
  void Layout(Node root);

  void SetData(const ClanInfo& clan);

 private:
  Ref<Text> nameText_, codeText_, prestigeText_, challengeText_, rankText_, usersCountText_;
};

}  // namespace Crownspire::Clans::Ui
