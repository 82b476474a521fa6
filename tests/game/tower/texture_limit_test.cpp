#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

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

/// How many patches of 12x12 pixels differ throughout between both: in each of their nine squares of 4x4 pixels, the
/// mean of some colour is more than 16 apart. Softer edges change squares here and there, and only along edges; a
/// stripe that shows another band's picture, or some of it, changes every square of its face.
int DifferingPatches(const Bitmap& one, const Bitmap& other) {
  constexpr int Square = 4;
  constexpr int Apart = 16;
  const int columns = one.Width / Square;
  const int rows = one.Height / Square;
  std::vector<bool> differs(static_cast<std::size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      int sums[3] = {};
      for (int y = row * Square; y < (row + 1) * Square; ++y) {
        for (int x = column * Square; x < (column + 1) * Square; ++x) {
          const std::size_t at = 4 * (static_cast<std::size_t>(y) * one.Width + x);
          for (int part = 0; part < 3; ++part) sums[part] += one.Pixels[at + part] - other.Pixels[at + part];
        }
      }
      differs[row * columns + column] =
          std::ranges::any_of(sums, [](int sum) { return std::abs(sum) > Apart * Square * Square; });
    }
  }
  int patches = 0;
  for (int row = 1; row + 1 < rows; ++row) {
    for (int column = 1; column + 1 < columns; ++column) {
      bool throughout = true;
      for (int y = row - 1; y <= row + 1; ++y) {
        for (int x = column - 1; x <= column + 1; ++x) throughout = throughout && differs[y * columns + x];
      }
      patches += throughout ? 1 : 0;
    }
  }
  return patches;
}

TEST(TextureLimit, ADriverThatTakesOnly2048PixelsShowsTheSameTowerAndCity) {
  const std::vector<Bitmap> plain = TowerAndCity(nullptr);
  const std::vector<Bitmap> limited = TowerAndCity("2048");
  unsetenv(Renderer::LimitVariable);
  ASSERT_EQ(limited.size(), plain.size());
  for (std::size_t screen = 0; screen < plain.size(); ++screen) {
    ASSERT_EQ(limited[screen].Width, plain[screen].Width);
    ASSERT_EQ(limited[screen].Height, plain[screen].Height);
    // One patch in a thousand. The limited run differs in none, even with the blocks halved from the largest set's;
    // every stripe showing the next band's picture differs in some 2900, and a hundredth of the next band in some 4000.
    const int allowed = plain[screen].Width * plain[screen].Height / (4 * 4) / 1000;
    EXPECT_LE(DifferingPatches(limited[screen], plain[screen]), allowed) << "screen " << screen;
  }
}

}  // namespace
}  // namespace Crownspire
