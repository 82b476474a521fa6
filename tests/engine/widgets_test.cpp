/*
 * Runs interface widgets in a real runtime, feeding them posted input and reading back rectangles,
 * clicks and scroll offsets. Show puts nodes on a canvas in the scene; posted events take effect
 * when Step runs frames. Each test gets a new fixture and so a runtime of its own. Rectangles are
 * read without a step in between, so the layout has to be up to date whenever it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

using namespace Kit;

class Widgets : public testing::Test {
 protected:
  void Show(Nodes children) { Node("Canvas").With<Canvas>().Add(children).InScene(); }

  // Down, move and up get frames of their own, and the finger rests for 20 frames before it lifts.
  // With equal points this is a tap.
  void Swipe(Vec2 from, Vec2 to) {
    Input::PostPointerDown(from);
    Step();
    Input::PostPointerMove(to);
    Step(20);
    Input::PostPointerUp(to);
    Step();
  }

  void Step(int frames = 1) {
    while (frames-- > 0) runtime_.Step();
  }

  static Rect RectOf(Node node) { return node.Object().Transform().WorldRect(); }

 private:
  Runtime runtime_;
};

TEST_F(Widgets, ARowSharesItsWidthAndClosesUpWhenAChildHides) {
  const Node fixed = Node().Size(100, 50);
  const Node one = Node().Grow();
  const Node two = Node().Grow(2).AlignSelf(Align::Stretch);
  // Inside the padding 420 is left; less 100 for the fixed child and two gaps of 10, the remaining
  // 300 is shared 100 to 200. With the middle child hidden its gap goes too: 420 - 100 - 10 = 310.
  Show({Row({fixed, one, two}, 10).Padding(20).Width(460).Anchor(At::TopLeft).Margin(40)});
  EXPECT_EQ(RectOf(fixed), (Rect{{-480, 850}, {-380, 900}}));
  EXPECT_EQ(RectOf(two), (Rect{{-260, 850}, {-60, 900}}));
  one.Hidden();
  EXPECT_EQ(RectOf(two).Width(), 310);
}

TEST_F(Widgets, TextInFiveScriptsWrapsAndPushesWhatFollows) {
  for (const char* words : {"Stack the tower high", "Строй башню выше всех", "把塔建得越高越好吧朋友",
                            "タワーを高く積み上げよう", "탑을 높이 쌓아 보세요 친구"}) {
    const Node label = Value(Styles::Body, "x").Wrap();
    const Node below = Node().Height(10);
    Show({Column({label, below}).Width(260).Anchor(At::Top)});
    const float before = RectOf(below).Max.Y;
    label.Get<Text>().SetText(words);
    EXPECT_LT(RectOf(below).Max.Y, before - Styles::Body.Size) << words;
    EXPECT_FALSE(label.Get<Text>().IsCut()) << words;
  }
}

TEST_F(Widgets, ADragPassesFromAButtonToItsListAndCancelsTheClick) {
  int clicks = 0;
  const Node list = Scroll(Column({Node().Height(2000).OnClick([&] { ++clicks; })})).Size(400);
  Show({list});
  Swipe({0, 0}, {0, 5});
  EXPECT_EQ(clicks, 1);
  Swipe({0, -100}, {0, 150});
  Step(60);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list.Get<ScrollView>().Offset(), 250, 1);
  // The list shows from -200 to 200. After scrolling, its button reaches up to 450, so this tap is
  // on the button but outside what is visible.
  Swipe({0, 300}, {0, 300});
  EXPECT_EQ(clicks, 1) << "the clipped part takes no touch";

  // Turns back further than the 250 scrolled, so the offset has to come to rest exactly at the
  // start.
  Input::PostWheel({0, 0}, 10);
  Step(120);
  EXPECT_EQ(list.Get<ScrollView>().Offset(), 0);
}

TEST_F(Widgets, ADisabledButtonStopsTheTouchAndIsSelectedButALabelLetsItThrough) {
  int clicks = 0;
  const Node button = Node().Size(200).OnClick([&] { ++clicks; });
  button.Get<Button>().SetInteractable(false);
  Show({button, Value(Styles::Body, "over the world").Offset(0, 400)});
  std::vector<bool> overUi;
  Touch::Get().FingerTap.Connect(nullptr, [&](const Finger& finger) { overUi.push_back(finger.IsOverUi); });
  Swipe({0, 400}, {0, 400});
  Swipe({0, 0}, {0, 0});
  EXPECT_EQ(overUi, (std::vector{false, true}));
  EXPECT_EQ(Input::Selected(), &button.Object());
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, TheKeyboardEditsByCharactersAndKeepsTheBackKey) {
  const auto keyboard = Keyboard::Open("Мир", {.MaxLength = 4});
  Input::PostKey(Key::Backspace);
  // Backspace took a whole Cyrillic letter, leaving two. The line break is dropped and two more
  // characters reach the limit of four, so the last is refused. Canceling keeps the text.
  Input::PostText("東\n京都");
  Input::PostKey(Key::Back);
  Step();
  EXPECT_EQ(keyboard->Text, "Ми東京");
  EXPECT_EQ(keyboard->Status, Keyboard::State::Canceled);
  EXPECT_FALSE(Input::BackPressed());
}

TEST_F(Widgets, TheBackKeyClosesTheKeyboardThenEachSheetFromTheTopAndOnlyThenReachesTheGame) {
  std::string closed;
  for (const char* name : {"lower", "upper"}) {
    GameObject& sheet = GameObject::Create(name);
    Input::CaptureBack(sheet, [&] {
      closed += sheet.Name() + " ";
      sheet.Destroy();
    });
  }
  const auto keyboard = Keyboard::Open("");
  // The first press goes to the keyboard, so no sheet closes. Each later one takes the topmost
  // sheet, whose destruction also frees the key for the next.
  for (const char* expected : {"", "upper ", "upper lower "}) {
    Input::PostKey(Key::Back);
    Step();
    EXPECT_EQ(closed, expected);
    EXPECT_FALSE(Input::BackPressed());
  }
  Input::PostKey(Key::Back);
  Step();
  EXPECT_TRUE(Input::BackPressed());
}

}  // namespace
}  // namespace Crownspire
