/*
 * Gives each added building a pooled progress bar, and a second overlay if it has a passive
 * component. LateUpdate then decides which of them are active and moves those to their buildings.
 * Payments collected by hand take another path: OnPassiveIncome spawns a label from a third pool,
 * which rises, fades and goes back by itself. The pools get their templates in Layout, so that has
 * to run before the first building is added.
 */
#include "game/city_screen/overlays/buildings_overlay_system.h"

#include "engine/iso/iso_object.h"
#include "engine/iso/iso_world.h"
#include "engine/kit/kit.h"
#include "game/city_screen/coin_text.h"
#include "game/city_screen/overlays/passive_overlay.h"
#include "game/economy/buildings/building_upgrading.h"
#include "game/economy/buildings/user_building.h"
#include "game/economy/field/field.h"
#include "game/economy/income/passive_income.h"
#include "game/foundation/events/economy_events.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/tween_helper.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

using Locations::UserBuilding;

void BuildingsOverlaySystem::Layout(Node root) {
  root.Stretch();
  progressBars_.SetTemplate([]() -> GameObject& { return Make<OverlayProgressBar>(""); });
  passiveOverlays_.SetTemplate([]() -> GameObject& { return Make<PassiveOverlay>(""); });
  currencyPanels_.SetTemplate([]() -> GameObject& {
    return Make<CurrencyGroup>("CollectedCoins", Enums::Currency::Coins, Styles::Outlined).PassInput();
  });
}

void BuildingsOverlaySystem::OnEnable() {
  Utils::ListenWhileActive(this, &BuildingsOverlaySystem::OnPassiveIncome);
}

void BuildingsOverlaySystem::AddBuilding(UserBuilding& building) {
  // Adding a building again replaces its entry instead of doubling it, and its old overlays return
  // to their pools.
  RemoveBuilding(building);
  Entry entry{&building, &Spawn(progressBars_, building, "Progress_")};
  if (building.PassiveComponent() != nullptr) entry.Passive = &Spawn(passiveOverlays_, building, "Income_");
  buildings_.push_back(entry);
}

BuildingOverlay& BuildingsOverlaySystem::Spawn(ObjectPool& pool, UserBuilding& building, std::string_view namePrefix) {
  // The overlay comes out hidden and stays so until LateUpdate turns it on and places it.
  auto& overlay =
      Node(pool.Spawn(&Object())).Name(std::string(namePrefix) + building.Name()).Hidden().Get<BuildingOverlay>();
  overlay.SetBuilding(&building);
  return overlay;
}

void BuildingsOverlaySystem::RemoveBuilding(const UserBuilding& building) {
  const auto entry = std::ranges::find_if(buildings_, [&](const Entry& each) { return each.Building == &building; });
  // A building without an entry is no error, which is what lets AddBuilding call this for a new
  // one. While the game quits, the pools are left alone.
  if (applicationQuiting_ || entry == buildings_.end()) return;
  if (entry->Bar) progressBars_.Despawn(entry->Bar->Object());
  if (entry->Passive) passiveOverlays_.Despawn(entry->Passive->Object());
  buildings_.erase(entry);
}

void BuildingsOverlaySystem::LateUpdate() {
  // Entries whose building no longer exists go first, because the loops below dereference the
  // building unchecked.
  std::erase_if(buildings_, [](const Entry& entry) { return !entry.Building; });
  for (const Entry& entry : buildings_) {
    const bool upgrading = entry.Building->UpgradeComponent()->UpgradeInProgress;
    entry.Bar->Object().SetActive(upgrading);
    if (!entry.Passive) continue;
    const Locations::PassiveIncome& income = *entry.Building->PassiveComponent();
    // The income overlay gives way to the upgrade bar, and it is shown only where coins have to be
    // picked by hand: either form of automatic collection hides it.
    entry.Passive->Object().SetActive(!upgrading && !income.CalcAutoCollect() && !income.AutoCollectWithMods());
  }
  // This follows the switching above, since overlays that are inactive are skipped and would keep
  // an old position for a frame.
  UpdateAllPositions();
}

void BuildingsOverlaySystem::UpdateAllPositions() {
  for (const Entry& entry : buildings_) {
    for (BuildingOverlay* overlay : {entry.Bar.Get(), entry.Passive.Get()}) {
      if (overlay != nullptr && overlay->Object().IsActiveSelf()) UpdatePosition(*entry.Building, *overlay);
    }
  }
}

void BuildingsOverlaySystem::UpdatePosition(const UserBuilding& building, BuildingOverlay& overlay) {
  const Vec2 center = GetBuildingCenter(building);
  const Rect layer = Transform().LocalRect();
  // Subtracting the whole size keeps the overlay clear of the layer: with a lower left corner at
  // (-500, -900) and an overlay of 200 by 200, it is parked at (-700, -1100).
  overlay.Transform().Position = layer.Contains(center) ? center : layer.Min - overlay.Transform().Size();
}

Vec2 BuildingsOverlaySystem::GetBuildingCenter(const UserBuilding& building) {
  const IsoObject& iso = building.IsoObject();
  // Half the footprint is added in world space, before the projection: an object at (10, 6) that
  // measures 4 by 2 has its middle at (12, 7).
  return Locations::Field::Instance()->World->IsoToScreen(iso.Position() + Vec3{iso.Size.X / 2, iso.Size.Y / 2, 0});
}

void BuildingsOverlaySystem::OnPassiveIncome(const Events::PassiveIncomeEvent& event) {
  if (!event.AutoCollect)
    ShowCurrencyPanel(GetBuildingCenter(*event.Building), Enums::Currency::Coins, CoinText(event.Count));
}

void BuildingsOverlaySystem::ShowCurrencyPanel(Vec2 position, Enums::Currency currency, std::string_view value) {
  using Utils::TweenHelper::FadeTime;
  constexpr float Rise = 150;
  GameObject& label = currencyPanels_.Spawn(&Object());
  label.GetComponent<CurrencyGroup>()->SetValue(value, currency);
  label.Transform().Position = position;

  CanvasGroup& group = *label.GetComponent<CanvasGroup>();
  group.Alpha = 0;
  Tween::MoveY(label, position.Y + Rise, TimeBeforeHide);
  Tween::Fade(group, 1, FadeTime);
  // The delay equals the length of the rise, so at 1.5 s the label has climbed its 150 units and
  // fades out where it stopped. Only the end of this fade returns it to the pool.
  Tween::Fade(group, 0, FadeTime).SetDelay(TimeBeforeHide).OnComplete([this, &label] {
    currencyPanels_.Despawn(label);
  });
}

}  // namespace Crownspire::UI
