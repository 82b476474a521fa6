/*
 * Builds rows, labels, pictures and small signs by chaining calls on nodes, with the smaller
 * builders serving the larger ones: Label and Paragraph start from Value, Icon from Picture,
 * Spinner from Icon. What comes back is a node that the caller can go on styling or put into a
 * parent. Parts that change later are reached through their components, as in Field, or by a
 * child's name, as in SetNoticeTerm. Turning pictures get a component that runs a tween from being
 * enabled until being disabled.
 */
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"

namespace Crownspire::Kit {
namespace {

/// Turns its object clockwise for as long as it is shown.
class Spin : public Component {
 public:
  explicit Spin(float secondsPerTurn) : secondsPerTurn_(secondsPerTurn) {}

 private:
  void OnEnable() override {
    // The target is one full turn below the present angle, such as -270 from 90, so an object that
    // is shown again starts from where it stands and doesn't jump.
    const Tween turn = Tween::Rotate(Object(), Transform().Rotation - 360, secondsPerTurn_);
    // Linear easing keeps the speed even where one turn meets the next.
    turn.SetEase(Ease::Linear).SetLoops(-1);
    WhenDisabled([turn] { turn.Kill(); });
  }

  float secondsPerTurn_;
};

}  // namespace

Node Row(Nodes children, float gap) {
  return Node().Row(children).Gap(gap);
}

Node Column(Nodes children, float gap) {
  return Node().Column(children).Gap(gap);
}

Node Spacer() {
  return Node().Grow();
}

Node Scroll(Node content, Axis axis) {
  return Node("Scroll").Add({content}).With<ScrollView>(content.Object(), axis);
}

Node Label(std::string_view term, const TextStyle& style, std::vector<std::string> values) {
  const Node label = Value(style);
  label.Get<Text>().SetTerm(term, std::move(values));
  return label;
}

Node Paragraph(std::string_view term, const TextStyle& style) {
  return Label(term, style).Wrap();
}

Node Value(const TextStyle& style, std::string_view text) {
  const Node label = Node().With<Text>(style);
  label.Get<Text>().SetText(text);
  return label;
}

Node Picture(std::string_view sprite) {
  return Node().With<Image>(sprite.empty() ? Sprite() : Sprite::Named(sprite));
}

Node Icon(std::string_view sprite, float size) {
  return Picture(sprite).Size(size);
}

Node Thumbnail(std::string_view sprite, float size) {
  // The margin grows with the size: 140 leaves 10 on each side of the picture.
  return Node().Size(size).Fill(Colors::Sky, 26).Add({Picture(sprite).Stretch().Margin(size / 14)});
}

Node Backdrop(std::string_view sprite) {
  const Node picture = Picture(sprite).Stretch();
  // Keeping the sprite's proportions would leave strips of the parent bare.
  picture.Get<Image>().KeepsAspect = false;
  return picture;
}

Node Showcase(Node picture, float size) {
  // The rays are added before the picture so that they lie behind it, and they are a little
  // larger: a size of 400 gives rays of 460.
  return Node().Size(size).Add(
      {Icon("fx/rays", size * 1.15f).Tint(Colors::Gold.WithAlpha(0.7f)).With<Spin>(18.0f), picture});
}

Node Badge(std::string_view text) {
  // A red disc of 50 on a white one of 60 leaves a white rim.
  const Node disc = Node().Add({Value(Styles::LightSmall, text).Stretch()}).Size(50).Fill(Colors::Red, Sizes::Round);
  return Node("Badge")
      .Size(60)
      .Fill(Colors::White, Sizes::Round)
      .Add({disc})
      .Anchor(At::TopRight)
      .Offset(16, 16)
      .PassInput();
}

Node ProgressBar(Color color, float height) {
  const Node bar = Node().Height(height).With<Bar>().Tint(color);
  bar.Get<Bar>().TrackColor = Colors::Shade;
  return bar;
}

Node Spinner(float size, Color color) {
  return Icon("icons/spinner", size).Tint(color).With<Spin>(1.0f);
}

Node Notice(std::string_view sprite, std::string_view term, Nodes actions) {
  // SetNoticeTerm finds the paragraph by the name "Message", so the two have to change together.
  return Column({Icon(sprite, 160), Paragraph(term, {40, Colors::Quiet}).Name("Message")})
      .Add(actions)
      .AlignItems(Align::Center)
      .Justify(Align::Center)
      .Padding(Sizes::Margin * 2)
      .Stretch();
}

void SetNoticeTerm(GameObject& notice, std::string_view term) {
  // Takes only the object of a Notice: the child and its Text are used without a check.
  notice.FindChild("Message")->GetComponent<Text>()->SetTerm(term);
}

Node Waiting() {
  return Column({Spinner(120), Label("common.loading", {40, Colors::Quiet})}).Justify(Align::Center).Stretch();
}

Node Field(std::string name, std::string_view placeholderTerm, int maxLength) {
  // Bind fills these while the row is being built, so they can be handed to the InputField only
  // after that.
  Ref<Text> label;
  Ref<Text> placeholder;
  const Node field = Row({
      Label(placeholderTerm, {40, Colors::Grey})
          .Bind(placeholder)
          .AlignText(TextAlign::Left)
          .Stretch()
          .Margin({.Left = Sizes::Margin, .Right = 100}),
      Value({40, Colors::Ink}).Bind(label).AlignText(TextAlign::Left).Grow(),
      Icon("icons/edit", 48).Name("Pencil").Tint(Colors::Grey),
  });
  InputField& input = field.Object().AddComponent<InputField>(label, placeholder);
  input.Options.MaxLength = maxLength;
  return field.Name(std::move(name))
      .Height(Sizes::Touch)
      .Padding(Sizes::Margin, 0)
      .Fill(Colors::White, Sizes::ButtonRadius)
      .Lip(Colors::Shade, 6)
      .OnClick([&input] { input.BeginEdit(); });
}

}  // namespace Crownspire::Kit
