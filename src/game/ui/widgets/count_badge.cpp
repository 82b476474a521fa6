/*
 * Binds one badge as both panel and text, hidden until SetCount gets a number above 0.
 */
#include "game/ui/widgets/count_badge.h"

#include "engine/kit/kit.h"

namespace Crownspire::UI {

void CountBadge::Layout(Node root) {
  root.Stretch().Add({Kit::Badge().Bind(CountPanel).Bind(CountText).Hidden()});
}

void CountBadge::SetCount(int count) {
  CountPanel->SetActive(count > 0);
  CountText->SetText(std::to_string(count));
}

}  // namespace Crownspire::UI
