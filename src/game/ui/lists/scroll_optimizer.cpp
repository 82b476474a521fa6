/*
 * Keeps row objects just for the indices in view and recycles the rest through a pool. `Init`
 * sizes the content for the full count, and each scroll then compares the visible range with
 * `rows_`, the map of live rows.
 */
#include "game/ui/lists/scroll_optimizer.h"

#include <fmt/core.h>

#include "base/numbers.h"

namespace Crownspire::UI {

void ScrollOptimizer::Layout(Node root) {
  const Node content = Node("Content").In(root);
  root.With<ScrollView>(content.Object(), Axis::Vertical).Bind(view_);
  view_->Scrolled.Connect(this, [this] { UpdateRows(); });
}

void ScrollOptimizer::Init(ObjectTemplate rowTemplate, int rowCount) {
  rows_.clear();
  view_->Content().DestroyChildrenNow();
  pool_.SetTemplate(std::move(rowTemplate));
  rowCount_ = rowCount;
  view_->Content().Transform().SetHeight((rowHeight_ + spacing_) * static_cast<float>(rowCount) - spacing_);
  view_->ScrollToStart();
  UpdateRows();
}

void ScrollOptimizer::UpdateRows() {
  const float step = rowHeight_ + spacing_;
  // With rows of 100, gaps of 20, an offset of 250 and a view 600 high, `first` is ceil(1.25) = 2
  // and `last` is floor(7.08) = 7. An empty list gives -1 for `last`, so nothing is revealed.
  const int first = std::max(ToInt(std::ceil((view_->Offset() - rowHeight_) / step)), 0);
  const int last = std::min(ToInt(std::floor((view_->Offset() + Transform().Size().Y) / step)), rowCount_ - 1);

  // Leaving rows go back to the pool first, so the loop below can reuse them.
  std::erase_if(rows_, [&](const auto& row) {
    const bool leaves = row.first < first || row.first > last;
    if (leaves) pool_.Despawn(*row.second);
    return leaves;
  });
  for (int index = first; index <= last; ++index) {
    if (!rows_.contains(index)) Reveal(index);
  }
}

void ScrollOptimizer::Reveal(int index) {
  const Node row = pool_.Spawn(&view_->Content());
  row.Name(fmt::format("element_{}", index))
      .Dock(At::Top)
      .Margin({.Left = paddingX_, .Right = paddingX_})
      .Height(rowHeight_);
  row.Offset(0, -(rowHeight_ + spacing_) * static_cast<float>(index));
  rows_[index] = &row.Object();
  OnElementReveal.Emit(row, index);
}

}  // namespace Crownspire::UI
