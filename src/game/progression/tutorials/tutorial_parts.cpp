/*
 * Supplies the building blocks that the tutorials' layouts share: the guide's speech, the pointing
 * hand, the button that leads on and the hidden sub-screens.
 */
#include "game/progression/tutorials/tutorial_parts.h"

#include "game/foundation/sound/sound_system.h"
#include "game/progression/tutorials/hand_script.h"

namespace Crownspire::Tutorials {

using namespace Kit;

Node Speech(Stand stand, std::string_view term, Nodes below) {
  const Node bubble = Column({Paragraph(term, Styles::Heading).Name("Words")}).Add(below).Padding(40);
  bubble.Fill(Colors::White, Sizes::PanelRadius)
      .Lip(Colors::Shade, 10)
      .Add({
          Icon("icons/pointer_down", 72).Rotate(-90).Anchor(At::Left).Offset(-38, 0),
      });
  const Node speech =
      Row({Picture("tutorial/guide").Size(270, 351), bubble.Grow()}).Padding({.Left = 16, .Right = Sizes::Margin});
  // With nothing to press in it, the bubble must not get in the way of a touch.
  if (below.size() == 0) speech.PassInput();

  if (stand == Stand::High) return speech.Dock(At::Top).Margin({.Top = 300});
  // Middle and Low both hang from the bottom edge, 700 and 300 above it; only High is measured
  // from the top.
  return speech.Dock(At::Bottom).Margin({.Bottom = stand == Stand::Middle ? 700.0f : 300.0f});
}

Node Hand() {
  // The direction leans up and left, so before any turn by a parent each swing draws the hand
  // about 20 right and 57 down.
  const Node hand = Picture("").With<HandScript>(Vec2{-0.35f, 1});
  // The sprite brings its own pivot, which is what puts the fingertip, not the picture's middle,
  // on the parent's centre.
  hand.Get<Image>().SetSpriteWithPivot(Sprite::Named("tutorial/hand"));
  return hand;
}

Node PointAt(Spotlight::Target target, Spotlight::Mode mode) {
  return Make<Spotlight>("Spotlight", std::move(target), mode);
}

Node NextButton(std::string_view term, Action action) {
  return TextButton("Next", term, Colors::Green)
      .OnClick([] { Sound::SoundSystem::Instance()->PlayClickSound(); })
      .OnClick(std::move(action));
}

Node Screen(std::string name, Nodes content) {
  // Starts both hidden and transparent, so showing it takes activation as well as a fade.
  return Node(std::move(name)).Stretch().Alpha(0).Hidden().Add(content);
}

Node DimScreen(std::string name, Nodes content) {
  return Screen(std::move(name), content).Fill(Colors::Dim);
}

}  // namespace Crownspire::Tutorials
