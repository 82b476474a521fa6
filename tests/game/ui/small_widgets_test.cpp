/*
 * Tests small components on a bare runtime, without launching the game. Each test builds a few
 * nodes, puts them in the scene and either steps the clock or toggles a node's activity, then
 * reads sizes, positions or activity back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/kit/kit.h"
#include "game/foundation/views/animations.h"
#include "game/ui/notch/phone_x_adapters.h"
#include "game/ui/widgets/auto_hide.h"
#include "game/ui/widgets/clouds.h"
#include "game/ui/widgets/fitters.h"

namespace Crownspire::UI {
namespace {

class SmallWidgets : public testing::Test {
 protected:
  // The end is fixed once and whole frames are run until it is reached, so a wait may overshoot by
  // part of a frame.
  void Wait(float seconds) {
    for (const double end = Time::GameTime() + seconds; Time::GameTime() < end;) runtime_.Step();
  }

 private:
  Runtime runtime_;
};

TEST_F(SmallWidgets, ARowIsSpreadWithinItsSpacingLimits) {
  // Four children of 100 leave 300 of 700 for three gaps, so 100 each, or 80 where a maximum caps
  // it. A width of 350 is too small for them, so the minimum of 10 applies. A maximum of 0 means
  // no upper limit.
  const struct { float Width, Min, Max, Gap; } cases[] = {{700, 0, 0, 100}, {700, 0, 80, 80}, {350, 10, 0, 10}};
  for (const auto& [width, min, max, gap] : cases) {
    const Node row = Kit::Row({}).Width(width).With<HorizontalExpand>(min, max).InScene();
    for (int i = 0; i < 4; ++i) Node().Size(100).In(row);
    Wait(0.1f);
    EXPECT_EQ(row.Get<LayoutGroup>().Gap, gap);
  }
}

TEST_F(SmallWidgets, AFrameFitsItsContentEachTimeItIsShownButIsRoundedOnlyOnce) {
  const Node content = Node().Size(100, 40);
  GameObject& frame = Node().Add({content}).With<ContentFitter>(Insets{1, 2, 3, 4}).InScene();
  frame.AddComponent<RoundFitToHeight>();
  // The insets add 4 to the width and 6 to the height: 100 by 40 becomes 104 by 46, and later a
  // height of 90 becomes 96.
  EXPECT_EQ(frame.Transform().Size(), (Vec2{104, 46}));

  frame.SetActive(false);
  content.Height(90);
  frame.SetActive(true);
  EXPECT_EQ(frame.Transform().Size(), (Vec2{104, 96}));
  // Still the first height of 46, although the frame has grown to 96.
  EXPECT_EQ(frame.GetComponent<Box>()->Radius, 46);
}

TEST_F(SmallWidgets, ANoticeWaitsItsFullDelayEachTimeAndStaysWhileItIsFaint) {
  GameObject& notice = Node().With<AutoHide>(2.0f).InScene();
  const Node faint = Node().Alpha(0.5f).With<AutoHide>(2.0f).InScene();
  Wait(1.5f);
  notice.SetActive(false);
  notice.SetActive(true);
  // Three seconds have passed in all, but just 1.5 since the notice was shown again, so its delay
  // of 2 isn't over. One more second ends it.
  Wait(1.5f);
  EXPECT_TRUE(notice.IsActiveSelf());
  Wait(1);
  EXPECT_FALSE(notice.IsActiveSelf());
  EXPECT_TRUE(faint.Object().IsActiveSelf());
}

TEST_F(SmallWidgets, CloudsComeInTurnAndNoneOutlastsItsBand) {
  const Node band = Node().Size(1000, 100).With<Clouds>();
  std::string made;
  band.Get<Clouds>().CloudTemplates = {[&] { return Node(made += 'a'); }, [&] { return Node(made += 'b'); }};
  band.Get<Clouds>().TimeBetweenClouds = {1, 1};
  band.InScene();
  Wait(2.5f);
  // Three clouds fit into 2.5 seconds at intervals of 1, starting with the second template. Each
  // letter is added to the same string, which also gives every cloud a different name.
  EXPECT_EQ(made, "bab");
  band.Hidden();
  Wait(0.1f);
  EXPECT_EQ(band.Object().ChildCount(), 0);
}

TEST_F(SmallWidgets, ANotchAdapterWritesOnlyItsCoordinatesAtEachActivation) {
  const Node listed = Node().Size(10, 20).Offset(1, 2);
  const Node unlisted = Node().Offset(3, 4);
  const Node title = Node().With<iPhoneX::PhoneXMenuTitle>();
  const Node root = Node().Add({listed, unlisted, title}).With<iPhoneX::PhoneXCustom>();
  root.Get<iPhoneX::PhoneXCustom>().Rects = {&listed.Object(), &unlisted.Object()};
  // One entry for two rects: the second rect has no values and must stay where it is.
  root.Get<iPhoneX::PhoneXCustom>().Values = {{.Pos = {50, 40}, .Width = {300, 200}}};
  root.InScene().Hidden();
  listed.Offset(7, 8);
  root.Object().SetActive(true);

  // X becomes 40 and the width 200, the second number of each pair. The Y of 8, set while the root
  // was hidden, and the height of 20 are kept.
  EXPECT_EQ(listed.Object().Transform().Position, (Vec2{40, 8}));
  EXPECT_EQ(listed.Object().Transform().Size(), (Vec2{200, 20}));
  EXPECT_EQ(unlisted.Object().Transform().Position, (Vec2{3, 4}));
  EXPECT_EQ(title.Object().Transform().Size().Y, 160) << "a title keeps its normal layout";
}

TEST_F(SmallWidgets, ThePulseGoesSidewaysAndBackWhileTheTurnGoesOn) {
  const RectTransform& moved =
      Node().With<Utils::ScaleAnimation>().With<Utils::AlwaysRotate>().InScene().Object().Transform();
  for (const float width : {2, 1, 2}) {
    Wait(1);
    EXPECT_NEAR(moved.Scale.X, width, 0.1);
  }
  EXPECT_EQ(moved.Scale.Y, 1);
  // Three seconds of turning give -60, which is 20 degrees a second, unaffected by the pulse.
  EXPECT_NEAR(moved.Rotation, -60, 1.5);
}

}  // namespace
}  // namespace Crownspire::UI
