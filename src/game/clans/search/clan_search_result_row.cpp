/*
 * Builds the row of one found clan and fills it with data. `Layout` makes the widgets and binds
 * the references, so it has to run before `SetData` writes through them. The row keeps its own
 * copy of the result it shows.
 */
#include "game/clans/search/clan_search_result_row.h"
#include "base/number_format.h"
#include "engine/kit/kit.h"
#include "game/clans/search/clan_search_panel.h"
#include "game/clans/widgets/clan_texts.h"
#include "game/clans/widgets/member_portrait.h"

namespace Crownspire::Clans::Ui {

using namespace Kit;

void ClanSearchResultRow::Layout(Node root) {
  const Node members =
      Row({Icon("icons/friends", 48), Value(Styles::Quiet).Name("Count").Bind(countText_)}, Sizes::SmallGap);
  Frame(root,
        {
            Picture("").Name("Flag").Size(96, 72).Bind(flagImage_),
            Column({Value(Styles::Heading).Name("Name").AlignText(TextAlign::Left).Bind(nameText_), members}, 0).Grow(),
            Row({Value(Styles::Body).Name("Prestige").Bind(prestigeText_), Icon("icons/crown", 64)}, Sizes::SmallGap),
        });
  // Reads `data_` at the moment of the tap, so a row that has been refilled selects the clan it
  // shows now.
  root.OnClick([this] { ClanSearchPanel::Instance()->SetSelectedData(data_); });
}

void ClanSearchResultRow::SetData(const ClanSearchResult& result, bool selected) {
  data_ = result;
  flagImage_->SetSprite(FlagOf(result.Location));
  nameText_->SetText(result.Name);
  countText_->SetText(MemberCountText(result.UsersCount));
  prestigeText_->SetText(Utils::NumberFormat::ToFormattedString(result.Prestige, '.', 2));
  // `false` because a search result isn't coloured as the player's own clan.
  SetLook(false, selected);
}

}  // namespace Crownspire::Clans::Ui
