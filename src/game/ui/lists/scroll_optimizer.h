#pragma once

#include <map>

#include "engine/core/object_pool.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"

namespace Crownspire::UI {

/// A long scrolling list of equal rows, of which only those in view exist. Rows are reused, so whoever hears
/// `OnElementReveal` must fill the whole row each time.
class ScrollOptimizer : public Component {
 public:
  explicit ScrollOptimizer(float rowHeight = 100, float spacing = 20, float paddingX = 30)
      : rowHeight_(rowHeight), spacing_(spacing), paddingX_(paddingX) {}
  void Layout(Node root);

  /// Gets the row and its index. Connect before `Init`.
  Signal<GameObject&, int> OnElementReveal;

  /// Starts over at the top.
  void Init(ObjectTemplate rowTemplate, int rowCount);

  ScrollView& View() const { return *view_; }

 private:
  void UpdateRows();
  void Reveal(int index);

  float rowHeight_;
  float spacing_;
  float paddingX_;
  int rowCount_ = 0;
  Ref<ScrollView> view_;
  ObjectPool pool_;
  std::map<int, Ref<GameObject>> rows_;
};

}  // namespace Crownspire::UI
