#pragma once

#include "game/clans/clan_records.h"
#include "game/clans/widgets/clan_list_row.h"
#include "game/clans/widgets/member_portrait.h"

namespace Crownspire {
class Text;
}

namespace Crownspire::Clans::Ui {

/// What the rows of all lists of members have in common: place, portrait, name, and a figure at the end.
class MemberRow : public ClanListRow {
 protected:
  /// `details` go below the name.
  void Frame(Node root, Nodes details);
  void SetMember(const ClanUser& member, bool selected);
  void SetFigure(std::string_view figure, std::string_view icon);

 private:
  Ref<MemberPortrait> portrait_;
  Ref<Text> rowNumber_, displayName_, challengeValue_;
  Ref<Image> figureIcon_;
};

/// A member with their crowns and their blocks of the week. Without a weekly figure it shows the crowns alone.
class ClanUserRow final : public MemberRow {
 public:
  void Layout(Node root);

  const ClanUser& User() const { return user_; }
  /// Tapping an interactable row selects it in the members tab.
  void SetData(const ClanUser& member, bool selected, bool interactable);

 private:
  ClanUser user_;
  Ref<GameObject> prestigeLine_;
  Ref<Text> prestigeValue_;
};

/// A member with their share in today's challenge.
class ChallengeRow final : public MemberRow {
 public:
  void Layout(Node root) { Frame(root, {}); }

  void SetData(const ClanUser& member);
};

}  // namespace Crownspire::Clans::Ui
