#pragma once

#include <array>

#include "game/city_screen/improvements/improvement_panel.h"
#include "game/ui/widgets/count_badge.h"

namespace Crownspire::Events {
struct CoinsChanged;
struct LocationTabOpenEvent;
}  // namespace Crownspire::Events

namespace Crownspire::UI::LocationTabs {

/// Offers the city's next improvements. Only its panel is ever hidden, so that the badge goes on following the crowns.
class ImprovementsTab : public Component {
 public:
  explicit ImprovementsTab(Ref<CountBadge> countPanel) : countPanel_(std::move(countPanel)) {}
  void Layout(Node root);

  Ref<GameObject> Panel;

 private:
  void OnEnable() override;
  void OnCoinsChanged(const Events::CoinsChanged& event);
  void OnTabOpen(const Events::LocationTabOpenEvent& event);
  void UpdateView();
  void UpdateCount(float crowns);

  Ref<CountBadge> countPanel_;
  Ref<GameObject> lockedPanel_;
  Ref<GameObject> completePanel_;
  Ref<GameObject> regularPanel_;
  Ref<Text> progressText_;
  std::array<Ref<ImprovementPanel>, 5> panelsList_;
  /// The first ones that aren't taken, one for each card.
  std::vector<const Locations::ImprovementData*> activeImprovenets_;
};

}  // namespace Crownspire::UI::LocationTabs
