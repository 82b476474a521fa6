/*
 * Builds and fills the rows of the member lists. The base row lays out the place, portrait, name
 * and closing figure, and each kind of row passes its own lines for below the name to Frame. Frame
 * binds the references that SetMember and SetFigure write to, so a row must be laid out before it
 * is given data.
 */
#include "game/clans/members/member_row.h"
#include <fmt/core.h>
#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/clans/members/clan_users_tab.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void MemberRow::Frame(Node root, Nodes details) {
  const Node name = Value({42, Colors::Ink}).Name("Name").AlignText(TextAlign::Left).Bind(displayName_);
  ClanListRow::Frame(
      root, {
                Value({38, Colors::Quiet}).Name("Number").Width(60).Bind(rowNumber_),
                Make<MemberPortrait>("Portrait", 108.0f).Bind(portrait_),
                Column({name}, 0).Add(details).Padding({.Left = Sizes::Gap}).Grow(),
                Row({Value(Styles::Heading).Name("Value").Bind(challengeValue_), Icon("", 68).Bind(figureIcon_)},
                    Sizes::SmallGap),
            });
}

void MemberRow::SetMember(const ClanUser& member, bool selected) {
  SetLook(member.IsMe(), selected);
  rowNumber_->SetText(fmt::format("{}.", member.Number));
  portrait_->SetData(member.Avatar, member.Location, member.Role);
  displayName_->SetText(member.DisplayName);
}

void MemberRow::SetFigure(std::string_view figure, std::string_view icon) {
  challengeValue_->SetText(figure);
  figureIcon_->SetSprite(Sprite::Named(icon));
}

void ClanUserRow::Layout(Node root) {
  const Node prestige = Value(Styles::Quiet).Name("Prestige").Bind(prestigeValue_);
  Frame(root, {Row({Icon("icons/crown", 40), prestige}, Sizes::SmallGap).Bind(prestigeLine_)});
  // The handler reads user_ at the moment of the tap, so a row that has been filled again selects
  // the member it shows now.
  root.OnClick([this] { ClanUsersTab::Instance()->SetSelected(user_); });
}

void ClanUserRow::SetData(const ClanUser& member, bool selected, bool interactable) {
  user_ = member;
  SetMember(member, selected);
  GetComponent<Button>()->SetInteractable(interactable);

  const std::string prestige = ToFixed(member.Prestige, 2);
  prestigeValue_->SetText(prestige);
  // A negative TowerWeek means there is no weekly figure, while 0 is a real one. With 0 the row
  // ends in "0" beside the tower and keeps the crowns below the name; with -1 that line is hidden
  // and the crowns move to the end.
  prestigeLine_->SetActive(member.TowerWeek >= 0);
  if (member.TowerWeek >= 0) {
    SetFigure(std::to_string(member.TowerWeek), "icons/tower");
  } else {
    SetFigure(prestige, "icons/crown");
  }
}

void ChallengeRow::SetData(const ClanUser& member) {
  SetMember(member, false);
  SetFigure(std::to_string(member.TowerValue), "icons/tower");
}

}  // namespace Crownspire::Clans::Ui
