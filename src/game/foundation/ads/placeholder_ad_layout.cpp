/*
 * Builds the ad's screen and binds the parts that `Refresh` changes: the progress bar, the status
 * line, the warning and the continue button.
 */
#include "engine/kit/kit.h"
#include "game/foundation/ads/placeholder_ad.h"

namespace Crownspire::Ads {

void PlaceholderAd::Layout(Node root) {
  // Shared by the continue button and the corner cross. The cross works at any time, and pressing
  // it early reports the ad as not watched.
  const auto close = [this] { Close(); };
  // The warning and the button take turns in this row. Its fixed height keeps the content above
  // from shifting when they swap, or when an unfinished interstitial shows neither.
  const Node footer = Node()
                          .Height(Sizes::ButtonHeight)
                          .Add({
                              Kit::Paragraph("ads.close_early", Styles::LightSmall).Stretch().Bind(warning_),
                              Kit::TextButton("ContinueAd", "ads.continue", Colors::Green)
                                  .Stretch()
                                  .OnClick(close)
                                  .Bind(continueButton_),
                          });
  const Node emblem = Node().Size(280).Fill(Colors::Orange, Sizes::Round).Add({Kit::Icon("icons/video", 190)});
  const Node content = Kit::Column({
      Kit::Showcase(emblem, 620).AlignSelf(Align::Center),
      Kit::Label("ads.label", Styles::Display),
      Kit::Paragraph("ads.note", Styles::Light),
      Node().Height(Sizes::Margin),
      Kit::ProgressBar(Colors::Gold).Bind(progress_),
      Kit::Value(Styles::Light).Name("AdStatus").Bind(status_),
      footer,
  });
  root.Gradient(Colors::Ink, Colors::Violet)
      .Add({content.Width(Sizes::PopupWidth - 2 * Sizes::Margin).Anchor(At::Center),
            Kit::CloseButton(close).Name("CloseAd").Anchor(At::TopRight).Margin(Sizes::Margin)});
}

}  // namespace Crownspire::Ads
