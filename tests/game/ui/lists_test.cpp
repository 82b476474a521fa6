/*
 * Drives three scrolling lists on a bare canvas, without a game screen around them. Each test
 * fills a list, moves it by a drag or a jump, and compares the resting element or the recorded
 * reveal events with the expected indices.
 */
#include "engine/ui/canvas.h"
#include "game/support/game_test.h"
#include "game/ui/lists/infinity_scroller.h"
#include "game/ui/lists/scroll_optimizer.h"
#include "game/ui/lists/snap_scroller.h"

namespace Crownspire::UI {
namespace {

using testing::ElementsAre;

class Lists : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  template <class T>
  T& Show(Node node) {
    Node().With<Canvas>(Canvas::SystemOrder).Add({node}).InScene();
    return node.Get<T>();
  }
};

TEST_F(Lists, ASnapScrollerRestsOnTheElementThatTheDragReached) {
  auto& row = Show<SnapScroller>(Make<SnapScroller>("Row", Vec2{400, 400}, 0.0f).Width(1080));
  for (int i = 0; i < 4; ++i) row.AddElement(Node());
  row.OnScrollChanged.Connect(nullptr, [](int, int) {});
  // Each drag starts where the last one rested: 90 is too short to leave element 0, 110 reaches 1,
  // 560 goes on to 3, 500 more can't pass the last element, and 150 back returns to 2.
  const std::pair<float, int> drags[] = {{-90, 0}, {-110, 1}, {-560, 3}, {-500, 3}, {150, 2}};
  for (const auto& [distance, index] : drags) {
    Wait(0.5);
    Drag({200, 0}, {200 + distance, 0});
    Wait(0.5);
    EXPECT_EQ(row.CurrentIndex(), index) << distance;
    EXPECT_NEAR(row.GetElementByIndex(index)->Transform().WorldPosition().X, 0, 0.1);
  }
}

TEST_F(Lists, ACarouselWrapsRoundAndShowsOnlyItsNodes) {
  auto& ring = Show<InfinityScroller>(Make<InfinityScroller>("Ring", InfinityScroller::Settings{}).Size(1080, 300));
  for (int i = 0; i < 10; ++i) Node(std::to_string(i)).Size(250).In(*ring.Content);
  ring.InitFromChildrens();
  std::vector<int> revealed;
  ring.OnElementRevealed.Connect(nullptr, [&](int index) { revealed.push_back(index); });
  ring.SetSelected(0);
  // Three neighbours show on each side of the selected one, wrapping past 0. The exchange empties
  // the record, so the next check sees just the new reveals.
  EXPECT_THAT(std::exchange(revealed, {}), ElementsAre(7, 8, 9, 0, 1, 2, 3));

  // A drag of 560 over elements 250 wide moves the ring two back, from 0 to 8. The visible run
  // becomes 5 to 1, which reveals 6 and 5 and hides 2.
  Drag({-300, 0}, {260, 0});
  Wait(1);
  EXPECT_THAT(revealed, ElementsAre(6, 5));
  EXPECT_EQ(ring.GetSelected().Name(), "8");
  EXPECT_NEAR(ring.GetSelected().Transform().WorldPosition().X, 0, 0.1);
  EXPECT_FALSE(ring.GetGoByIndex(2).IsActiveInTree());
}

TEST_F(Lists, AVirtualListMakesOnlyTheRowsInViewAndReusesThem) {
  auto& list = Show<ScrollOptimizer>(Make<ScrollOptimizer>("List").Size(800, 360));
  int made = 0;
  std::vector<int> revealed;
  list.OnElementReveal.Connect(nullptr, [&](GameObject&, int index) { revealed.push_back(index); });
  list.Init([&] { return Node(std::to_string(++made)); }, 200);
  EXPECT_THAT(std::exchange(revealed, {}), ElementsAre(0, 1, 2, 3)) << "a row that touches the edge is in view";

  list.View().ScrollToEnd();
  Step();
  EXPECT_THAT(revealed, ElementsAre(196, 197, 198, 199));
  // Still four after the jump: the rows for 196 to 199 are the first four nodes, filled again.
  EXPECT_EQ(made, 4);
  // Half of the list's height of 360 is 180, so the last row rests on the lower edge.
  EXPECT_EQ(Find("element_199").Transform().WorldRect().Min.Y, -180);
}

}  // namespace
}  // namespace Crownspire::UI
