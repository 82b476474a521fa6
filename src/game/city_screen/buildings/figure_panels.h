#pragma once

#include <optional>

#include "engine/ui/node.h"
#include "game/city_screen/coin_text.h"

namespace Crownspire {
class Text;
}
namespace Crownspire::Locations {
class UserBuilding;
}

/// What a building yields now, and what it will after its card's action.
namespace Crownspire::UI::LocationTabs {

/// One line: an icon, a value and, after an arrow, what the value becomes.
class FigureLine : public Component {
 public:
  FigureLine(std::string icon, float textSize) : icon_(std::move(icon)), textSize_(textSize) {}
  void Layout(Node root);

  void Show(std::string_view before, const std::optional<std::string>& after = std::nullopt);

 private:
  std::string icon_;
  float textSize_;
  Ref<Text> beforeText_;
  Ref<GameObject> arrow_;
  Ref<Text> afterText_;
};

/// The multiplier of a modifier building, together with the improvements and boosters that add to it.
class ModifiersPanel : public Component {
 public:
  explicit ModifiersPanel(float textSize) : textSize_(textSize) {}
  void Layout(Node root);

  void Show(const Locations::UserBuilding& building, int targetLevel);

 private:
  float textSize_;
  Ref<FigureLine> line_;
};

/// The coins and the period of an income building; before it is built, those of its first level.
class PassiveIncomeStatsPanel : public Component {
 public:
  explicit PassiveIncomeStatsPanel(float textSize) : textSize_(textSize) {}
  void Layout(Node root);

  void Show(const Locations::UserBuilding& building, int targetLevel);

 private:
  float textSize_;
  Ref<FigureLine> coins_;
  Ref<FigureLine> time_;
  CoinTextCache coinsNow_;
  CoinTextCache coinsAfter_;
};

}  // namespace Crownspire::UI::LocationTabs
