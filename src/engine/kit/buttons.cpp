/*
 * Builds the parts that can be pressed. PushButton makes a root that holds the Button, and inside
 * it a face that holds the content and draws the colours; text and icon buttons are a PushButton
 * with its content filled in. A press changes the look in two ways: a handler moves the face down,
 * and ButtonFace asks the button for its state when it draws. Pressable is the lighter way, which
 * only scales the node, and links and tabs are built on it.
 */
#include "engine/kit/kit.h"
#include "engine/render/draw_list.h"

namespace Crownspire::Kit {
namespace {

constexpr float LipHeight = 12;
constexpr float SinkDepth = 8;

/// A button's face with its gloss, and the lip that it sinks into.
class ButtonFace : public Graphic {
 public:
  explicit ButtonFace(Button& button) : button_(&button) {}

 private:
  void Draw(DrawList& list, const Rect& rect) override {
    const Color face = button_->LooksInteractable() ? button_->FaceColor : Colors::Grey;
    const Color lip = Lerp(face, Colors::Ink, 0.32f);
    const Color gloss = Lerp(face, Colors::White, 0.22f);
    // A low face gets a smaller radius: one 50 high takes 18, while one 112 high takes the full
    // 32.
    const float radius = std::min(Sizes::ButtonRadius, rect.Height() * 0.36f);
    // The face moves down by 8 while pressed and the lip shrinks from 12 to 4 with it, so the
    // lip's lower edge stays where it is.
    const float lipHeight = LipHeight - (button_->IsPressed() ? SinkDepth : 0);

    // The lip goes first, as the face has to cover all of it but the strip below.
    list.AddRoundedRect(rect.Moved({0, -lipHeight}), radius, lip, lip);
    list.AddRoundedRect(rect, radius, face, face);
    list.AddRoundedRect(rect.Inset({10, rect.Height() * 0.52f, 10, 7}), radius - 8, gloss, Lerp(face, gloss, 0.55f));
  }

  Ref<Button> button_;
};

}  // namespace

Node PushButton(std::string name, Color color, Nodes content) {
  const Node root = Node(std::move(name)).With<Button>().Height(Sizes::ButtonHeight);
  Button& button = root.Get<Button>();
  button.FaceColor = color;

  const Node face = Row(content, Sizes::SmallGap).Justify(Align::Center).Padding(28, 0).Grow().With<ButtonFace>(button);
  button.PressChanged.Connect(&face.Object(), [face](bool pressed) { face.Offset(0, pressed ? -SinkDepth : 0); });
  // The padding keeps the lip's room inside the root: a button 124 high has a face of 112.
  return root.Column({face}).Padding({.Bottom = LipHeight});
}

Node TextButton(std::string name, std::string_view term, Color color) {
  return PushButton(std::move(name), color, {Label(term, Styles::Button)});
}

Node IconButton(std::string name, std::string_view sprite, Color color, float size) {
  // The white glyphs fill their squares, so they are shown smaller than the coloured pictures.
  const bool isGlyph = !sprite.empty() && Sprite::Named(sprite).Size().X < 128;
  // At the usual 124 a glyph is about 67 wide and a picture about 89. An empty name counts as a
  // picture, as it has no sprite to measure. The last call replaces the height that PushButton
  // set.
  return PushButton(std::move(name), color, {Icon(sprite, size * (isGlyph ? 0.54f : 0.72f))}).Size(size);
}

Node CloseButton(Action close) {
  return IconButton("Close", "icons/close", Colors::Red, Sizes::Touch).OnClick(std::move(close));
}

Node BackButton() {
  return IconButton("Back", "icons/back", Colors::Blue);
}

Node LinkButton(std::string name, std::string_view term) {
  return Pressable(Row({Label(term, {34, Colors::Blue})})
                       .Name(std::move(name))
                       .Justify(Align::Center)
                       .Padding(Sizes::SmallGap, 0)
                       .Height(96));
}

Node Pressable(Node node) {
  node.Object().GetOrAddComponent<Button>().PressChanged.Connect(
      nullptr, [node](bool pressed) { node.Scale(pressed ? 0.95f : 1); });
  return node;
}

void Tab::SetSelected(bool selected) {
  // Needs a Box on the object and a Text below it, which TabButton supplies with Fill and Label.
  GetComponent<Box>()->SetColor(selected ? Colors::Blue : Colors::Shade);
  Object().GetComponentInChildren<Text>()->SetColor(selected ? Colors::White : Colors::Quiet);
}

Node TabButton(std::string name, std::string_view term) {
  const Node tab =
      Row({Label(term, {36, Colors::Quiet})}).Name(std::move(name)).Justify(Align::Center).Padding(Sizes::SmallGap, 0);
  // The colours given here are those of SetSelected(false), so a new tab looks idle until it is
  // selected.
  return Pressable(tab.Height(96).Grow().Fill(Colors::Shade, Sizes::ButtonRadius).With<Tab>());
}

}  // namespace Crownspire::Kit
