/*
 * Shows a wonder's picture, name and bonus in a column. Layout creates them without content and
 * binds them, so it has to run before SetBuilding, which can be called again for another wonder.
 */
#include "game/city_screen/wonders/miracle_simple_panel.h"

#include "engine/kit/kit.h"
#include "game/economy/buildings/wonder_building.h"

namespace Crownspire::UI {

void MiracleSimplePanel::Layout(Node root) {
  using namespace Kit;
  root.Column({
      Showcase(Icon("", 380).Bind(icon_), 460),
      Value(Styles::Title).Name("WonderName").Bind(title_),
      Value({38, Colors::Quiet}).Wrap().Bind(description_),
  });
  root.Gap(Sizes::SmallGap);
}

void MiracleSimplePanel::SetBuilding(const Locations::WonderBuilding& building) {
  icon_->SetSprite(building.Icon());
  title_->SetText(building.DisplayName());
  description_->SetText(building.BonusDescription());
}

}  // namespace Crownspire::UI
