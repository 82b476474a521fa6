/*
 * Gives list rows their common card, selection mark and colours. A subclass calls `Frame` once to
 * build the card, then `SetLook` whenever the row gets new data. `SetSelected` changes only the
 * selection and blends to it, relying on the `isMine_` that `SetLook` stored.
 */
#include "game/clans/widgets/clan_list_row.h"
#include "engine/kit/kit.h"
#include "game/clans/widgets/button_animation.h"
#include "game/ui/lists/scroll_optimizer.h"

namespace Crownspire::Clans::Ui {
namespace {

constexpr float TweenTime = 0.2f;
constexpr float RowGap = 20;
constexpr Color HighlightedColor = Color::Hex(0xd5f7d4);
constexpr Color SelectedColor = Color::Hex(0xbfe0ff);

}  // namespace

void ClanListRow::Frame(Node root, Nodes children) {
  root.Row(children)
      .Gap(Sizes::Gap)
      .Padding(28, 0)
      .Height(Height)
      .Fill(Colors::White, Sizes::CardRadius)
      .Lip(Colors::Shade, 8)
      .Bind(background_);
  Node("Selected")
      .Size(12, Height * 0.56f)
      .Fill(Colors::Blue, Sizes::Round)
      .Anchor(At::Left)
      .Offset(8, 0)
      .PassInput()
      .Bind(selectedMark_)
      .In(root);
}

void ClanListRow::SetLook(bool isMine, bool selected) {
  isMine_ = isMine;
  // A blend begun for the row's former data would otherwise paint over the colour set below.
  tween_.Kill();
  background_->SetColor(ColorFor(selected));
  selectedMark_->SetActive(selected);
}

void ClanListRow::SetSelected(bool selected) {
  tween_.Kill();
  tween_ = BlendColor(*background_, ColorFor(selected), TweenTime);
  selectedMark_->SetActive(selected);
}

Color ClanListRow::ColorFor(bool selected) const {
  // Selection comes first: the player's own row loses its highlight while selected and gets it
  // back afterwards.
  if (selected) return SelectedColor;
  return isMine_ ? HighlightedColor : Colors::White;
}

Node RowList(std::string name) {
  return Make<UI::ScrollOptimizer>(std::move(name), ClanListRow::Height, RowGap, 0.0f).Grow();
}

}  // namespace Crownspire::Clans::Ui
