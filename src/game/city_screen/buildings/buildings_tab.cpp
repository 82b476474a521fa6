/*
 * Fills the build tab with a card for each building that the shown city offers, and keeps one
 * level multiplier for all of them. Enabling the tab makes the cards if there are none, then
 * restores the saved multiplier and spreads the row, in that order, because the last two work on
 * existing cards. The switch steps through the multipliers, passes the new one to every card's
 * button and saves it.
 */
#include "game/city_screen/buildings/buildings_tab.h"

#include <array>

#include "engine/kit/kit.h"
#include "engine/prefs/prefs.h"
#include "game/city_screen/shown_city.h"
#include "game/city_screen/tabs/tab_frame.h"
#include "game/economy/buildings/buildings_pool.h"
#include "game/economy/buildings/user_building.h"
#include "game/foundation/sound/sound_system.h"
#include "game/foundation/storage/pref_names.h"

namespace Crownspire::UI::LocationTabs {
namespace {

using Enums::LevelingMultiplier;

// The order in which the switch steps through them, and also the list that a stored value is
// checked against.
constexpr std::array Multipliers{LevelingMultiplier::X1, LevelingMultiplier::X10, LevelingMultiplier::X100,
                                 LevelingMultiplier::XMax};
constexpr float MinSpacing = 20;

}  // namespace

void BuildingsTab::Layout(Node root) {
  using namespace Kit;
  const Node multiplier = PushButton("Multiplier", Colors::Violet, {Value(Styles::Button).Bind(multiplierText_)});
  // The row runs on to the screen's edges, so that a card cut off there shows that it scrolls.
  const Node row =
      Scroll(Row({}).AlignItems(Align::Stretch).Padding({Sizes::Margin, 8, Sizes::Margin, 0}), Axis::Horizontal);
  // The negative side margins widen the scroll area past the frame, and the row's padding of the
  // same size moves the first card back in line with it.
  TabFrame(
      root, "build_tab.title", {multiplier.Size(200, 100).OnClick([this] { SwitchMultiplier(); })},
      {
          Make<BuildingPanel>("MainCard").Bind(mainBuildingPanel_),
          Node().Grow().Add({row.Bind(buildingsScrollRect_).Stretch().Margin({-Sizes::Margin, -8, -Sizes::Margin, 8})}),
      });
}

void BuildingsTab::OnEnable() {
  // Cards are kept when the tab is closed and opened again, so they are made once.
  if (buildingPanels_.empty()) CreateCards();
  const auto stored = static_cast<LevelingMultiplier>(SecurePrefs::GetInt(Utils::PrefNames::UpgradeMultiplier, 1));
  // A stored number that matches no multiplier falls back to X1.
  SetMultiplier(std::ranges::count(Multipliers, stored) > 0 ? stored : LevelingMultiplier::X1);
  SpreadRow();
}

void BuildingsTab::CreateCards() {
  const Locations::LocationInfo& city = ShownCity();
  for (const Locations::BuildingTemplate& source : city.AvailableBuildings->Buildings) {
    // The first building takes the fixed card that Layout has already made; each later one gets a
    // new tall card in the scrolling row.
    const Node card = buildingPanels_.empty()
                          ? Node(mainBuildingPanel_->Object())
                          : Make<BuildingPanel>("", BuildingPanel::Shape::Tall).In(buildingsScrollRect_->Content());
    Locations::IBuilding* building = Locations::BuildingsPool::Instance()->GetBuildingByName(city.Name, source.Name);
    card.Name("Card_" + source.Name).Bind(buildingPanels_.emplace_back());
    // The cast gives null for a building of another kind, and the card and its button skip their
    // refresh then.
    buildingPanels_.back()->SetBuilding(dynamic_cast<Locations::UserBuilding*>(building));
  }
  mainBuildingPanel_->Object().SetActive(!buildingPanels_.empty());
}

void BuildingsTab::SwitchMultiplier() {
  // The current multiplier is always in the list, as it starts at X1 and OnEnable checks the
  // stored one. So the search succeeds, and one step on is at most the end, which wraps to the
  // front.
  const auto next = std::ranges::find(Multipliers, multiplier_) + 1;
  SetMultiplier(next == Multipliers.end() ? Multipliers.front() : *next);
  Sound::SoundSystem::Instance()->PlayClickSound();
  SecurePrefs::SetInt(Utils::PrefNames::UpgradeMultiplier, static_cast<int>(multiplier_));
}

void BuildingsTab::SetMultiplier(LevelingMultiplier multiplier) {
  multiplier_ = multiplier;
  for (const Ref<BuildingPanel>& card : buildingPanels_) card->UpgradeButton->SetMultiplier(multiplier);
  if (multiplier == LevelingMultiplier::XMax) {
    multiplierText_->SetTerm("build_tab.max");
  } else {
    multiplierText_->SetText("x" + std::to_string(static_cast<int>(multiplier)));
  }
}

// In a width of 1600, four cards of 376 leave 96 for three gaps, so 32 each and no scrolling. Five
// would need gaps of -70, so they scroll with the minimum.
BuildingsTab::RowSpread BuildingsTab::Spread(float width, float cardWidth, int cardCount, float minSpacing) {
  // A single card has no gaps, and the division below would be by zero.
  if (cardCount <= 1) return {false, minSpacing};
  const float spacing = (width - cardWidth * static_cast<float>(cardCount)) / static_cast<float>(cardCount - 1);
  return {spacing < minSpacing, std::max(spacing, minSpacing)};
}

void BuildingsTab::SpreadRow() {
  GameObject& content = buildingsScrollRect_->Content();
  LayoutGroup& row = *content.GetComponent<LayoutGroup>();
  // The padding lies inside the row, so it isn't available to cards and gaps.
  const float width = buildingsScrollRect_->Transform().Size().X - row.Padding.Total().X;
  // The main card isn't a child of the row, so it doesn't count here.
  const RowSpread spread = Spread(width, BuildingPanel::TallWidth, content.ChildCount(), MinSpacing);
  row.Gap = spread.Spacing;
  // The gap is set as a plain field, so the new layout has to be asked for.
  content.Transform().InvalidateLayout();
  buildingsScrollRect_->SetEnabled(spread.Scrolls);
}

}  // namespace Crownspire::UI::LocationTabs
