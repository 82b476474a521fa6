/*
 * Builds a calendar cell from a coloured card, a smaller white face on top of it and a check mark.
 * Show later recolours or hides the border, dims the contents and switches the check mark.
 */
#include <stdexcept>

#include "engine/kit/kit.h"
#include "game/progression/gifts/daily_gift_button.h"

namespace Crownspire::UI {
namespace {

using namespace Kit;
using Enums::DailyGiftTypes;

Node Contents(const Store::DailyGift& gift) {
  constexpr int GemsForAPile = 30;
  const auto contents = [](std::string_view icon, Node caption) {
    return Column({Icon(icon, 150).AlignSelf(Align::Center), caption.Height(56)}, 4);
  };
  constexpr TextStyle Words{32, Colors::Ink};
  switch (gift.GiftType) {
    case DailyGiftTypes::Gems:
      // 29 gems show a single gem and 30 a pile.
      return contents(gift.Count < GemsForAPile ? "icons/gem" : "icons/gems",
                      Value(Styles::Heading, std::to_string(gift.Count)));
    case DailyGiftTypes::BoosterX2: return contents("icons/x2", Label(BoosterHoursTerm(gift.Count), Words));
    case DailyGiftTypes::MoneyRain: return contents("icons/money_rain", Label("GiftsScreen/money_rain", Words));
    case DailyGiftTypes::Wonder: return contents("icons/wonder", Label("GiftsScreen/wonder", Words));
  }
  // Reached only with a value outside the four kinds, such as a bad cast.
  throw std::invalid_argument("Unknown gift type: " + Enums::Name(gift.GiftType));
}

}  // namespace

void DailyGiftButton::Layout(Node root) {
  constexpr float BorderWidth = 10;
  const Node face =
      Column({Label("GiftsScreen/day", Styles::Quiet, {std::to_string(day_)}), Contents(gift_).Bind(content_)}, 8);
  const Node check = Node("Check").Size(104).Fill(Colors::Green, Sizes::Round).Add({Icon("icons/check", 68)});

  root.Size(240, 310).Add({
      Node("Border").Stretch().Fill(Colors::Green, Sizes::CardRadius + BorderWidth).Bind(border_),
      face.Justify(Align::Center)
          .Padding(8, 0)
          .Stretch()
          .Margin(BorderWidth)
          .Fill(Colors::White, Sizes::CardRadius)
          .Lip(Colors::Shade, 6),
      check.Bind(check_),
  });
  Pressable(root).OnClick([this] { ActivateGift(); });
}

}  // namespace Crownspire::UI
