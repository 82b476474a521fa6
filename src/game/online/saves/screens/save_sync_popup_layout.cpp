/*
 * Builds the two save panels and the question around them, leaving the titles, amounts and arrow
 * for `SetTitle` and `SetOnlineSave` to fill through the bound members.
 */
#include "engine/kit/kit.h"
#include "game/online/saves/screens/save_sync_popup.h"

namespace Crownspire::UI::SaveSettings {

using namespace Kit;
using Enums::Currency;

void SaveInfoPanel::Layout(Node root) {
  // `Grow` lets both panels share the width left beside the arrow.
  root.Column({
                  Icon(icon_, 120).Tint(Colors::Blue),
                  Label(titleTerm_, Styles::Quiet),
                  Make<CurrencyGroup>("Crowns", Currency::Crowns, Styles::Heading).Bind(crownsGroup_),
                  Make<CurrencyGroup>("Gems", Currency::Gems, Styles::Heading).Bind(gemsGroup_),
              })
      .Gap(Sizes::SmallGap)
      .Padding(Sizes::Gap, Sizes::Margin)
      .Fill(Colors::White, Sizes::CardRadius)
      .Lip(Colors::Shade, 8)
      .Grow();
}

void SaveSyncPopup::Layout(Node root) {
  // The present game must stay on the left and the cloud's on the right, because the arrows in
  // `Questions` count on it: saving uses `arrow_right`, from here to the cloud, and loading uses
  // `arrow_left`.
  PopupFrame(root, "", nullptr,
             {
                 Value(Styles::Title).Wrap().Name("Title").Bind(header1_),
                 Row(
                     {
                         Make<SaveInfoPanel>("CurrentSave", "icons/home", "cloud.sync.here").Bind(currentSavePanel_),
                         Icon("", 64).Tint(Colors::Quiet).Bind(arrow_),
                         Make<SaveInfoPanel>("CloudSave", "icons/cloud", "cloud.sync.cloud").Bind(cloudSavePanel_),
                     },
                     Sizes::SmallGap),
                 Value(Styles::Body).Wrap().Name("Message").Bind(header2_),
                 Row({
                     TextButton("No", "common.no", Colors::Blue).Grow().OnClick([this] { NoClick(); }),
                     TextButton("Yes", "common.yes", Colors::Green).Grow().OnClick([this] { YesClick(); }),
                 }),
             });
}

}  // namespace Crownspire::UI::SaveSettings
