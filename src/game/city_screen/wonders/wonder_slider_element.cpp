/*
 * Draws one wonder of the carousel and reads its state again in every Update, so a card gained or
 * a mark cleared shows without any event.
 */
#include "game/city_screen/wonders/wonder_slider_element.h"

#include "engine/kit/kit.h"
#include "game/economy/buildings/wonder_building.h"

namespace Crownspire::UI::LocationTabs {

void WonderSliderElement::Layout(Node root) {
  using namespace Kit;
  const Node mark =
      Row({Label("wonders.new", Styles::LightSmall)}).Padding(20, 0).Height(52).Fill(Colors::Red, Sizes::Round);
  root.Add({
      Picture("").Stretch().Margin({16, 32, 16, 32}).Bind(buildingIcon_),
      Icon("icons/lock", 96).Bind(lockIcon_),
      mark.Name("New").Anchor(At::TopRight).Offset(0, -16).Bind(newIcon_),
  });
}

void WonderSliderElement::SetBuilding(Locations::WonderBuilding& building) {
  building_ = &building;
  buildingIcon_->SetSprite(building.Icon());
  Update();
}

void WonderSliderElement::Update() {
  // OnEnable can call this before SetBuilding has given it a wonder.
  if (!building_) return;
  constexpr Color Silhouette = Color::Hex(0x000000, 0.3f);
  // The picture is tinted: black at 30% leaves only its shape, white its own colours.
  buildingIcon_->SetColor(building_->NotHaveCard() ? Silhouette : Colors::White);
  lockIcon_->SetActive(building_->NotHaveCard());
  newIcon_->SetActive(building_->NewToUser());
}

}  // namespace Crownspire::UI::LocationTabs
