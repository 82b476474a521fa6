/*
 * Draws the head of a clan's profile, a banner above a row of four figures, and fills it from a
 * clan record. Layout binds the texts and SetData writes to all of them, so the layout has to come
 * first. Nothing of the record is kept, so a changed clan shows only after another call of
 * SetData.
 */
#include "game/clans/profile/clan_summary.h"
#include <fmt/core.h>
#include "base/numbers.h"
#include "engine/kit/kit.h"
#include "game/clans/widgets/clan_texts.h"

namespace Crownspire::Clans::Ui {
namespace {

using namespace Kit;

// Makes one tile of the row. `value` is a result for the caller: it is bound to the tile's number,
// and Layout passes a different member for each tile so that SetData can reach them one by one.
// Every tile grows alike, which shares out the spare width evenly.
Node Figure(std::string name, std::string_view icon, std::string_view term, Ref<Text>& value) {
  return Column({Icon(icon, 84), Value({42, Colors::Ink}).Name(std::move(name)).Bind(value),
                 Label(term, {30, Colors::Quiet})},
                0)
      .Padding(Sizes::SmallGap, 20)
      .Fill(Colors::White, Sizes::CardRadius)
      .Lip(Colors::Shade, 8)
      .Grow();
}

}  // namespace

void ClanSummary::Layout(Node root) {
  const Node code =
      Pill({Label("clans.code", Styles::LightSmall), Value({44, Colors::Gold}).Name("Code").Bind(codeText_)});
  const Node name = Value({60, Colors::White, Colors::Ink, 6}).Name("Name").AlignText(TextAlign::Left).Bind(nameText_);
  const Node banner =
      Row({Icon("icons/clan", 190), Column({name, code.AlignSelf(Align::Start)}, Sizes::SmallGap).Grow()});
  root.Column({
                  banner.Padding(Sizes::Margin).Gradient(Colors::Violet, Colors::Blue, Sizes::CardRadius),
                  Row(
                      {
                          Figure("Prestige", "icons/crown", "clans.profile.crowns", prestigeText_),
                          Figure("Rank", "icons/trophy", "clans.profile.rank", rankText_),
                          Figure("UsersCount", "icons/friends", "clans.tab.members", usersCountText_),
                          Figure("Bonus", "icons/coins", "clans.bonus", challengeText_),
                      },
                      Sizes::SmallGap),
              })
      .Gap(Sizes::Gap);
}

void ClanSummary::SetData(const ClanInfo& clan) {
  nameText_->SetText(clan.Name);
  codeText_->SetText(clan.Code);
  prestigeText_->SetText(ToFixed(clan.Prestige, 2));
  challengeText_->SetText(BonusText(clan.ChallengeIndex()));
  // A rank of 7 reads "#7".
  rankText_->SetText(fmt::format("#{}", clan.Rank));
  usersCountText_->SetText(MemberCountText(clan.UsersCount));
}

}  // namespace Crownspire::Clans::Ui
