#pragma once

#include "engine/kit/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shapes.h"

/// The parts that every screen is built from. Layout files include this header and nothing else of the toolkit.
namespace Crownspire::Kit {

using Action = std::function<void()>;

// Arranging.
Node Row(Nodes children, float gap = Sizes::Gap);
Node Column(Nodes children, float gap = Sizes::Gap);
/// Takes the spare room of a row or column.
Node Spacer();
/// A scrolling view of `content`, usually a column. It has no size of its own: grow, stretch or size it.
Node Scroll(Node content, Axis axis = Axis::Vertical);

// Words and pictures. Labels are centred; `AlignText` changes that.
Node Label(std::string_view term, const TextStyle& style, std::vector<std::string> values = {});
/// A label that wraps.
Node Paragraph(std::string_view term, const TextStyle& style = Styles::Body);
/// A label for what the code fills in.
Node Value(const TextStyle& style, std::string_view text = {});
/// A sprite at its own size. An empty name leaves the image for the code to fill, here and below.
Node Picture(std::string_view sprite);
Node Icon(std::string_view sprite, float size);
/// A picture on a pale rounded square.
Node Thumbnail(std::string_view sprite, float size);
/// A picture that fills its parent.
Node Backdrop(std::string_view sprite);
/// A picture before slowly turning rays, for rewards and other good news.
Node Showcase(Node picture, float size);

// Buttons. One turns grey while it isn't interactable; `Button::FaceColor` changes its colour.
/// A chunky button with its content centred in a row. It is `Sizes::ButtonHeight` high unless given a height.
Node PushButton(std::string name, Color color, Nodes content);
Node TextButton(std::string name, std::string_view term, Color color);
Node IconButton(std::string name, std::string_view sprite, Color color, float size = Sizes::ButtonHeight);
/// Named "Close".
Node CloseButton(Action close);
/// Quiet words that can be tapped.
Node LinkButton(std::string name, std::string_view term);
/// Makes any node a button that shrinks a little under the finger.
Node Pressable(Node node);

// Surfaces.
/// A white card that holds a row.
Node Card(Nodes children);
/// A card of a list: a picture, lines of text that take the spare width, and something to press or read at the end.
Node ListRow(Node leading, Nodes lines, Node trailing);
/// A dark translucent pill that holds a row, for figures over the world.
Node Pill(Nodes children);
/// A pale rounded panel that holds a column.
Node Panel(Nodes children);
/// A title at the left, then whatever belongs at the right.
Node Header(Node title, Nodes trailing = {});

// Frames. Each turns `root` into a whole screen and returns the panel, whose column holds the content.
/// A dialog over a dimmed screen. With a close action it has a close button; an empty term gives no title.
Node PopupFrame(Node root, std::string_view titleTerm, Action close, Nodes content);
/// A tall panel that rises from the bottom edge over a dimmed screen, with a header and a close button.
Node WindowFrame(Node root, Node title, Action close, Nodes content);
/// A menu page on the sky, with a back button named "Back" beside its title.
Node PageFrame(Node root, std::string_view titleTerm, Node backButton, Nodes content);
Node BackButton();

// Small signs.
/// A red count on its parent's top right corner; bind its `Text`.
Node Badge(std::string_view text = {});
/// Bind its `Bar`. Labels added to it are centred on it.
Node ProgressBar(Color color, float height = 40);
Node Spinner(float size, Color color = Colors::Blue);
/// Says in the middle of its parent that a list is empty or that something failed, perhaps with a button below.
Node Notice(std::string_view sprite, std::string_view term, Nodes actions = {});
/// Says something else on a `Notice`.
void SetNoticeTerm(GameObject& notice, std::string_view term);
/// Says in the middle of its parent that something is on its way.
Node Waiting();
/// A one-line field; bind its `InputField`.
Node Field(std::string name, std::string_view placeholderTerm, int maxLength);

/// The look of one tab in a row of tabs.
class Tab : public Component {
 public:
  void SetSelected(bool selected);
};
/// Tabs in a row share its width; bind its `Tab`.
Node TabButton(std::string name, std::string_view term);

}  // namespace Crownspire::Kit
