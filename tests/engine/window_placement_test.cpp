#include <gtest/gtest.h>

#include "base/files.h"
#include "engine/platform/window_placement.h"

namespace Crownspire {
namespace {

TEST(WindowPlacement, ItOpensOnTheScreenAndStaysUpright) {
  // A desktop of 1920 × 1080 with a panel of 40 at the top.
  const DesktopBox usable{0, 40, 1920, 1040};
  struct Case {
    std::optional<WindowPlacement> Remembered;
    int AskedWidth, AskedHeight;
    WindowPlacement Expected;
  };
  const Case cases[] = {
      // Nothing remembered: the largest round size that fits, in the middle below the panel.
      {std::nullopt, 0, 0, {690, 48, 540, 960}},
      // Too tall for the screen: shrunk in the same shape, with room left above it for its title bar.
      {std::nullopt, 1080, 1920, {685, 40, 549, 976}},
      // Where it was, at the size it had.
      {WindowPlacement{100, 200, 450, 800}, 0, 0, {100, 200, 450, 800}},
      // A size asked for beats the one remembered.
      {WindowPlacement{100, 200, 450, 800}, 360, 640, {100, 200, 360, 640}},
      // Left on a screen that is gone, or half off this one: moved back on.
      {WindowPlacement{5000, -700, 450, 800}, 0, 0, {1470, 40, 450, 800}},
      {WindowPlacement{-300, 900, 450, 800}, 0, 0, {0, 216, 450, 800}},
  };
  for (const auto& [remembered, width, height, expected] : cases) {
    const WindowPlacement placement = WindowPlacement::Choose(remembered, width, height, usable);
    EXPECT_EQ(placement.X, expected.X) << width << "x" << height;
    EXPECT_EQ(placement.Y, expected.Y) << width << "x" << height;
    EXPECT_EQ(placement.Width, expected.Width) << width << "x" << height;
    EXPECT_EQ(placement.Height, expected.Height) << width << "x" << height;
  }
}

TEST(WindowPlacement, ItIsKeptAndADamagedFileIsIgnored) {
  const Files::TemporaryFolder folder;
  const std::string path = folder.Path() + "/window.json";
  EXPECT_FALSE(WindowPlacement::Read(path));
  WindowPlacement{-20, 30, 450, 800}.Write(path);
  const std::optional<WindowPlacement> read = WindowPlacement::Read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->X, -20);
  EXPECT_EQ(read->Height, 800);
  for (const char* damaged : {"{\"x\": 1", "{\"x\": \"left\", \"y\": 2, \"width\": 3, \"height\": 4}", "[]"}) {
    Files::Write(path, damaged);
    EXPECT_FALSE(WindowPlacement::Read(path)) << damaged;
  }
}

}  // namespace
}  // namespace Crownspire
