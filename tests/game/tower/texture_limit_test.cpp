#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "drive/player.h"
#include "drive/prepared_save.h"
#include "drive/script.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"

namespace Crownspire {
namespace {

/// Its longer side picks the largest pictures, whose tower blocks and backgrounds are longer than 2048 pixels.
constexpr Drive::PlayerOptions LargestSet{.Width = 1152, .Height = 2048};

/// The striped tower with blocks of every stripe, some cut, and then a built city, drawn by a renderer that takes
/// textures of up to `limit` pixels, or as long as the driver takes without one.
std::vector<Bitmap> TowerAndCity(const char* limit) {
  if (limit != nullptr) {
    setenv(Renderer::LimitVariable, limit, 1);
  } else {
    unsetenv(Renderer::LimitVariable);
  }
  Drive::Player player(LargestSet);
  Drive::WriteSave(player, Drive::SaveRecipe::Rich());
  std::vector<Bitmap> screens;
  for (const char* script : {"open-tower Megapolis\ndrop 0 3\ndrop 0.4 2\ndrop 1 2", "open-city Megapolis\nwait 2"}) {
    std::istringstream lines(script);
    Drive::RunScript(player, lines);
    screens.push_back(Display::Capture());
  }
  EXPECT_THAT(player.TakeErrors(), testing::IsEmpty()) << (limit != nullptr ? limit : "no limit");
  return screens;
}

/// The largest difference in any colour between the mean colours of the same square of pixels in both. Blurring
/// barely changes it; a face or background that goes missing changes it a lot.
int LargestDifference(const Bitmap& one, const Bitmap& other) {
  constexpr int Square = 32;
  int largest = 0;
  for (int top = 0; top + Square <= one.Height; top += Square) {
    for (int left = 0; left + Square <= one.Width; left += Square) {
      int sums[3] = {};
      for (int y = top; y < top + Square; ++y) {
        for (int x = left; x < left + Square; ++x) {
          const std::size_t at = 4 * (static_cast<std::size_t>(y) * one.Width + x);
          for (int part = 0; part < 3; ++part) sums[part] += one.Pixels[at + part] - other.Pixels[at + part];
        }
      }
      for (const int sum : sums) largest = std::max(largest, std::abs(sum) / (Square * Square));
    }
  }
  return largest;
}

TEST(TextureLimit, ADriverThatTakesOnly2048PixelsShowsTheSameTowerAndCity) {
  const std::vector<Bitmap> plain = TowerAndCity(nullptr);
  const std::vector<Bitmap> limited = TowerAndCity("2048");
  unsetenv(Renderer::LimitVariable);
  ASSERT_EQ(limited.size(), plain.size());
  for (std::size_t screen = 0; screen < plain.size(); ++screen) {
    ASSERT_EQ(limited[screen].Width, plain[screen].Width);
    ASSERT_EQ(limited[screen].Height, plain[screen].Height);
    EXPECT_LE(LargestDifference(limited[screen], plain[screen]), 16) << "screen " << screen;
  }
}

}  // namespace
}  // namespace Crownspire
