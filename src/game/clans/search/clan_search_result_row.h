#pragma once

#include "game/clans/clan_records.h"
#include "game/clans/widgets/clan_list_row.h"

namespace Crownspire {
class Image;
class Text;
}  // namespace Crownspire

namespace Crownspire::Clans::Ui {

/// A clan that the search found. Tapping it selects it.
class ClanSearchResultRow final : public ClanListRow {
 public:
  void Layout(Node root);

  const ClanSearchResult& Data() const { return data_; }
  void SetData(const ClanSearchResult& result, bool selected);

 private:
  ClanSearchResult data_;
  Ref<Image> flagImage_;
  Ref<Text> nameText_, countText_, prestigeText_;
};

}  // namespace Crownspire::Clans::Ui
