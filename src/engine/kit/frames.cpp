/*
 * Builds surfaces and whole screens out of nested nodes. Card, Pill and Panel are a row or column
 * with padding and a filled background, and the frames put a Panel into the root that they are
 * given. They name that node "Panel" and return it instead of the root, so what a caller adds
 * later follows the content. Popups and windows dim the root behind the panel, while a page paints
 * a gradient on it.
 */
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"

namespace Crownspire::Kit {
namespace {

/// Leaves the balances at the top of the screen in sight.
constexpr float WindowTop = 170;

/// Lets a dialog spring up each time it is shown.
class PopIn : public Component {
  void OnEnable() override {
    // The scale is set back on each showing, since a pop cut short by hiding would leave it
    // somewhere in between.
    Transform().Scale = {0.88f, 0.88f};
    const Tween pop = Tween::Scale(Object(), 1, 0.3f).SetEase(Ease::OutBack);
    WhenDisabled([pop] { pop.Kill(); });
  }
};

Node Dimmed(Node root) {
  return root.Stretch().Fill(Colors::Dim);
}

/// A panel on the bottom edge; its lower corners lie below the screen.
Node Sheet(Nodes children, float top) {
  // The bottom margin of -52 pushes the lower corners past the edge, and the bottom padding adds
  // the same 52 to its 32, so the content still ends 32 above the edge.
  return Panel(children)
      .Stretch()
      .Margin({.Bottom = -Sizes::PanelRadius, .Top = top})
      .Padding({Sizes::Margin, Sizes::Margin + Sizes::PanelRadius, Sizes::Margin, Sizes::Margin});
}

}  // namespace

Node Card(Nodes children) {
  return Row(children).Padding(20).Fill(Colors::White, Sizes::CardRadius).Lip(Colors::Shade, 8);
}

Node ListRow(Node leading, Nodes lines, Node trailing) {
  return Card({leading, Column(lines, 4).AlignItems(Align::Start).Grow(), trailing});
}

Node Pill(Nodes children) {
  return Row(children, Sizes::SmallGap)
      .Justify(Align::Center)
      .Padding(28, 0)
      .Height(76)
      .Fill(Colors::Glass, Sizes::Round);
}

Node Panel(Nodes children) {
  return Column(children).Padding(Sizes::Margin).Fill(Colors::Panel, Sizes::PanelRadius);
}

Node Header(Node title, Nodes trailing) {
  return Row({title.AlignText(TextAlign::Left).Grow()}).Add(trailing).Padding({.Left = 16}).Height(Sizes::Touch);
}

Node PopupFrame(Node root, std::string_view titleTerm, Action close, Nodes content) {
  const Node panel =
      Panel({}).Name("Panel").Padding(48).Gap(Sizes::Margin).Width(Sizes::PopupWidth).Lip(Colors::Grey, 14);
  // The padding of 40 on both sides keeps the title centred and away from the close button in the
  // corner.
  if (!titleTerm.empty()) panel.Add({Row({Paragraph(titleTerm, Styles::Title).Name("Title").Grow()}).Padding(40, 0)});
  panel.Add(content);
  // The action is tested before it is moved from; an empty one gives no button.
  if (close) panel.Add({CloseButton(std::move(close)).Anchor(At::TopRight).Offset(24, 24)});
  return panel.With<PopIn>().In(Dimmed(root));
}

Node WindowFrame(Node root, Node title, Action close, Nodes content) {
  return Sheet({Header(title, {CloseButton(std::move(close))})}, WindowTop).Name("Panel").Add(content).In(Dimmed(root));
}

Node PageFrame(Node root, std::string_view titleTerm, Node backButton, Nodes content) {
  // This comes to 124 + 64 = 188, and the sheet below starts 12 further down, at 200.
  constexpr float HeaderHeight = Sizes::ButtonHeight + 2 * Sizes::Margin;
  // The empty node at the row's end is as wide as the standard back button, which keeps the title
  // in the middle of the page.
  root.Stretch()
      .Gradient(Color::Hex(0x33428a), Colors::Violet)
      .Add({
          Row({backButton, Label(titleTerm, Styles::Display).Name("Title").Grow(), Node().Size(Sizes::ButtonHeight)})
              .Padding(Sizes::Margin)
              .Height(HeaderHeight)
              .Dock(At::Top),
      });
  return Sheet(content, HeaderHeight + Sizes::SmallGap).Name("Panel").In(root);
}

}  // namespace Crownspire::Kit
