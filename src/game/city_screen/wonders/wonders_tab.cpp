/*
 * Shows the wonders as a carousel above the card of the selected one, or a notice while the player
 * has too few crowns. Start fills the carousel once, and each later enabling checks the crowns
 * again and looks for a new wonder. Scrolling and tapping both end in ShowSelectedWonder, which
 * passes the carousel's selection to the card.
 */
#include "game/city_screen/wonders/wonders_tab.h"

#include "engine/kit/kit.h"
#include "game/city_screen/tabs/locked_notice.h"
#include "game/city_screen/tabs/tab_frame.h"
#include "game/city_screen/wonders/wonder_building_panel.h"
#include "game/city_screen/wonders/wonder_slider_element.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/wonder_building.h"
#include "game/economy/score/score_system.h"
#include "game/foundation/resources/other_settings.h"
#include "game/ui/lists/infinity_scroller.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Locations::BuildingsPool;
using Locations::WonderBuilding;

constexpr Vec2 ElementSize{290, 480};

int CrownsToUnlock() {
  return Utils::OtherSettings::Get().PrestigeForWondersUnlock;
}

}  // namespace

void WondersTab::Layout(Node root) {
  using namespace Kit;
  // Three elements of 290 with two spaces of 70 take 1010 in width.
  const InfinityScroller::Settings carousel{.ElementsOnScreenCount = 3, .ElementWidth = ElementSize.X, .Spacing = 70};
  // The carousel's negative margins cancel the side padding of TabFrame, so that it runs to the
  // panel's edges.
  const Node stage = Node()
                         .Height(ElementSize.Y)
                         .Add({
                             Node("Plate")
                                 .Size(ElementSize.X + 50, ElementSize.Y)
                                 .Gradient(Color::Hex(0xa9d9ff), Colors::Sky, Sizes::CardRadius),
                             Make<InfinityScroller>("Carousel", carousel)
                                 .Bind(buildingsScroller_)
                                 .Stretch()
                                 .Margin({-Sizes::Margin, 0, -Sizes::Margin, 0})
                                 .Clip(),
                         });
  TabFrame(root, "tabs.wonders", {},
           {
               Column({stage, Make<WonderBuildingPanel>("WonderCard").Bind(buildingInfo_).Grow()})
                   .Grow()
                   .Bind(unlockedPanel_),
               LockedNotice("wonders.locked", CrownsToUnlock()).Bind(lockedPanel_),
           });
}

// Crowns are compared at each enabling, so a tab unlocked in the meantime opens the next time it
// is shown. Reaching the threshold exactly is enough.
void WondersTab::OnEnable() {
  const bool isUnlocked = Utils::ScoreSystem::Instance()->AllCrowns() >= CrownsToUnlock();
  lockedPanel_->SetActive(!isUnlocked);
  unlockedPanel_->SetActive(isUnlocked);
  // Before Start has run the carousel is empty, and Start makes the first selection itself.
  if (isUnlocked && loaded_) SelectFirstNewWonder();
}

void WondersTab::Start() {
  // Elements are added in the pool's order, because SelectFirstNewWonder uses an index in that
  // list as the index in the carousel.
  for (WonderBuilding* wonder : BuildingsPool::Instance()->GetAllWonders()) {
    const Node element = Make<WonderSliderElement>("Wonder_" + wonder->Name()).Size(ElementSize.X, ElementSize.Y);
    element.Get<WonderSliderElement>().SetBuilding(*wonder);
    element.OnClick([this, element] { MoveToCenter(element); }).In(*buildingsScroller_->Content);
  }
  // Comes after the loop, as it takes up the elements that were just added.
  buildingsScroller_->InitFromChildrens();
  buildingsScroller_->OnScrollChanged.Connect(this, [this](int) { ShowSelectedWonder(); });
  SelectFirstNewWonder();
  // Set after the first selection, which still needs it false to fall back to the first wonder.
  loaded_ = true;
}

void WondersTab::SelectFirstNewWonder() {
  const std::vector<WonderBuilding*>& wonders = BuildingsPool::Instance()->GetAllWonders();
  const auto firstNew = std::ranges::find_if(wonders, &WonderBuilding::NewToUser);
  // If the third wonder is the first new one, index 2 is selected. With nothing new, the first
  // call selects 0 and later calls keep the player's last selection.
  if (firstNew != wonders.end()) {
    buildingsScroller_->SetSelected(static_cast<int>(firstNew - wonders.begin()));
  } else if (!loaded_) {
    buildingsScroller_->SetSelected(0);
  }
}

void WondersTab::MoveToCenter(const GameObject& element) {
  // Matches the node that the tapped element lies in.
  const auto holdsIt = [&element](GameObject& node) { return element.IsInside(node); };
  // The card is refreshed again once the movement has ended, when the tapped wonder is in the
  // middle.
  buildingsScroller_->MoveToCenter(holdsIt).OnComplete([this] { ShowSelectedWonder(); });
}

void WondersTab::ShowSelectedWonder() {
  buildingInfo_->SetBuilding(buildingsScroller_->GetSelected<WonderSliderElement>()->Building());
}

}  // namespace Crownspire::UI::LocationTabs
