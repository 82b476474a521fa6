/*
 * Builds the nodes that the feedback for tapped bonuses uses. ShowBounds draws nothing: its
 * margins only mark the area to which ShowCurrencyPanel clamps the panel. The panel starts hidden,
 * and its Gems currency is replaced with each amount shown.
 */
#include "engine/input/input.h"
#include "engine/kit/kit.h"
#include "game/foundation/sound/sound_system.h"
#include "game/progression/click_bonuses/click_bonuses_ui.h"
#include "game/ui/widgets/currency_group.h"

namespace Crownspire::UI {

using namespace Kit;

void ClickBonusesUi::Layout(Node root) {
  root.Stretch().PassInput().Add({
      Node("ShowBounds").Stretch().Margin({.Left = 240, .Bottom = 320, .Right = 240, .Top = 380}).Bind(showBounds_),
      Make<CurrencyGroup>("BonusAmount", Enums::Currency::Gems, Styles::Display)
          .Bind(currencyPanel_)
          .Bind(currencyGroup_)
          .Hidden(),
  });
}

Node ClickBonusesUi::UpgradeExplanation() {
  const Node root("UpgradeExplanation");
  // Holds its own copy of the node, since it runs long after this function has returned. The back
  // key and the Ok button share it, so both play the sound and destroy the popup.
  const auto close = [root] {
    Sound::SoundSystem::Instance()->PlayClickSound();
    root.Object().Destroy();
  };
  Input::CaptureBack(root.Object(), close);
  PopupFrame(root, "click_bonus.upgrade_title", nullptr,
             {
                 Showcase(Icon("icons/hammer", 240), 360).AlignSelf(Align::Center),
                 Paragraph("click_bonus.upgrade_text"),
                 TextButton("Ok", "common.ok", Colors::Green).OnClick(close),
             });
  return root;
}

}  // namespace Crownspire::UI
