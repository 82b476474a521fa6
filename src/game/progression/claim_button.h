#pragma once

#include "engine/kit/kit.h"
#include "game/ui/widgets/currency_group.h"

/// What the cards of achievements and quests share.
namespace Crownspire::UI {

inline constexpr float ClaimButtonWidth = 220;

/// Named "Claim"; bind its `Button` and its `CurrencyGroup`.
inline Node ClaimButton() {
  const Node lines = Kit::Column(
      {
          Kit::Label("common.claim", Styles::ButtonSmall),
          Make<CurrencyGroup>("Reward", Enums::Currency::Gems, Styles::Button).AlignSelf(Align::Center),
      },
      0);
  return Kit::PushButton("Claim", Colors::Green, {lines.Grow()}).Size(ClaimButtonWidth, 144);
}

/// Tints a card whose reward is ready. Put it first in the card, and bind its `Box`.
inline Node ClaimableGlow() {
  return Node("Glow").Stretch().Fill(Color::Hex(0xe2f9e3), Sizes::CardRadius);
}

}  // namespace Crownspire::UI
