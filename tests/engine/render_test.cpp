/*
 * Draws small scenes on offscreen screens and checks the pixels, texture sizes and draw calls,
 * then tests text layout, the viewport and frame pacing by numbers. A drawing test hands Paint a
 * callback and gets back the captured picture, which ColorAt reads at canvas points measured from
 * the middle with Y up. The sprite bundle, the atlas and the largest texture side outlive a
 * screen, so tests choose their bundle first and put a changed limit back.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "base/files.h"
#include "base/log.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/read_ahead.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_data.h"
#include "engine/render/text/glyphs.h"

namespace Crownspire {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Black{0, 0, 0};

/// The red, green and blue of the pixel that shows this point of the canvas.
std::uint32_t ColorAt(const Bitmap& picture, Vec2 point) {
  const Vec2 pixel = Viewport::Fit(picture.Width, picture.Height).ToWindow(point);
  // Four bytes a pixel, rows from the top. The right and bottom edges of the canvas map one pixel
  // past its last, so points have to lie inside it.
  const std::uint8_t* rgb =
      &picture.Pixels.at(4 * (static_cast<int>(pixel.Y) * picture.Width + static_cast<int>(pixel.X)));
  return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
}

// Paints over black, so a point that nothing covers reads 0 and a see-through color gives a known
// mix. The capture goes through PNG and back before it is compared.
Bitmap Paint(Screen& screen, const std::function<void(DrawList&)>& paint) {
  DrawList list;
  list.Begin(screen.View().PixelsPerUnit());
  list.AddRoundedRect(CanvasRect, 0, Black, Black);
  paint(list);
  return *Bitmap::FromPng(screen.GetRenderer().Capture(list).ToPng());
}

TEST(Drawing, ShapesAreRoundedClippedAndBlended) {
  OffscreenScreen screen(405, 720);
  const Bitmap picture = Paint(screen, [](DrawList& list) {
    list.AddRing({0, -600}, 200, 50, 0.25f, {});
    // Holds for what is added after it. The ring came before, so its lit point at x = 124 shows
    // although this clip ends at 100.
    list.SetState({}, {{-540, -960}, {100, 960}}, 0.4f);
    list.AddRoundedRect({{-300, 300}, {300, 700}}, 100, Red, Red);
    // The clip stays upright while the square turns. With its rounded corners the square reaches
    // about 204 along the axes, so {-180, 0} is red, while {110, 0} is inside it but beyond the
    // clip.
    list.SetState(Affine::Of({}, 45, {1, 1}), {{-540, -960}, {100, 960}}, 1);
    list.AddRoundedRect({{-150, -150}, {150, 150}}, 20, Red, Red);
  });
  // 0.4 of 255 is 102, or 0x66. The wide rectangle's corner is centred on {-200, 600} with radius
  // 100: {-260, 660} is 85 away and filled, {-290, 690} is 127 away and empty. The ring spans 150
  // to 200 from its centre and only a quarter is lit, so of two points 175 away one is white and
  // one black.
  const std::pair<Vec2, std::uint32_t> cases[] = {
      {{0, 500}, 0x660000}, {{-260, 660}, 0x660000}, {{-290, 690}, 0}, {{110, 500}, 0},   {{-180, 0}, 0xff0000},
      {{-140, 140}, 0},     {{110, 0}, 0},           {{0, -600}, 0},   {{-124, -476}, 0}, {{124, -476}, 0xffffff}};
  for (const auto& [point, color] : cases) EXPECT_EQ(ColorAt(picture, point), color) << point.X << " " << point.Y;
}

TEST(Drawing, ASpriteStandsUprightAndOutlivesItsContext) {
  Bitmap redOverBlue{8, 8};
  for (int pixel = 0; pixel < 64; ++pixel) {
    const std::uint8_t red = pixel < 32 ? 255 : 0;
    redOverBlue.Pixels.insert(redOverBlue.Pixels.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
  }
  const Sprite sprite = Sprite::FromBitmap(redOverBlue);
  // The sprite is made before any screen and outlasts the first one, so the second run must show
  // it through a renderer that has not drawn it yet.
  for (int run = 0; run < 2; ++run) {
    OffscreenScreen screen(540, 960);
    const Bitmap picture = Paint(screen, [&](DrawList& list) {
      list.AddSprite(sprite, {{-200, -200}, {200, 200}}, {});
    });
    EXPECT_EQ(ColorAt(picture, {0, 100}), 0xff0000U);
    EXPECT_EQ(ColorAt(picture, {0, -100}), 0x0000ffU);
  }
}

TEST(Drawing, APictureDecodedAheadLooksTheSame) {
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  // Big enough to stand alone and to be halved; small enough to share the atlas.
  for (const char* name : {"cities/megapolis/ground", "icons/gem"}) {
    const Sprite sprite = Sprite::Named(name);
    const auto paint = [&] {
      OffscreenScreen screen(540, 960);
      return Paint(screen, [&](DrawList& list) { list.AddSprite(sprite, {{-540, -960}, {540, 960}}, {}); });
    };
    const Bitmap plain = paint();
    // Unknown, the size it is drawn at, and one too small, which makes the drawing read it again.
    for (const Vec2 drawnPixels : {Vec2{}, Vec2{540, 960}, Vec2{20, 20}}) {
      DecodeAhead(sprite, drawnPixels);
      EXPECT_TRUE(paint().Pixels == plain.Pixels) << name << " " << drawnPixels.X;
    }
  }
}

TEST(Drawing, AFullAtlasStartsAfreshWithoutChangingThePicture) {
  OffscreenScreen screen(540, 960);
  TextLayout text;
  text.SetText("Crownspire");
  text.Arrange({}, {400, 100});
  const auto label = [&](DrawList& list) {
    list.AddRoundedRect({{0, 0}, {400, 100}}, 30, Red, Black);
    list.AddText(text, {}, {}, Black, 4);
  };
  const Bitmap before = Paint(screen, label);
  const int generation = Textures::AtlasGeneration();
  // Five million texels, to overfill the atlas; the changed generation below proves that it
  // started over. The text is not arranged again, so its glyphs have to be found anew when it is
  // drawn.
  for (int count = 0; count < 20; ++count) Textures::AddToAtlas(Texels(500, 500));
  EXPECT_TRUE(Paint(screen, label).Pixels == before.Pixels);
  EXPECT_NE(Textures::AtlasGeneration(), generation);
}

TEST(Drawing, ShapesSpritesAndTextShareOneDrawCall) {
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  TextLayout text;
  text.SetText("Gems Самоцветы 宝石 보석");
  text.Arrange({}, {1000, 100});
  DrawList list;
  list.Begin(0.5f);
  // A change of texture would end a draw call, so these nine additions, mixed in kind, make one
  // call only if all they need lies on one page.
  for (const char* name : {"icons/gem", "flags/de", "avatars/King"}) {
    list.AddRoundedRect({{0, 0}, {300, 100}}, 26, Red, Black);
    list.AddSprite(Sprite::Named(name), {{0, 0}, {96, 96}}, {});
    list.AddText(text, {-500, 0}, {}, Black, 4);
  }
  EXPECT_EQ(list.DrawCallCount(), 1);
}

TEST(Drawing, ABandOfAPictureShowsThatPartOfItAndSharesItsDrawCall) {
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  const Sprite whole = Sprite::Named("tower/megapolis/blocks");
  OffscreenScreen screen(540, 960);
  for (const int band : {0, 1, 3}) {
    const Sprite part = Sprite::Named(fmt::format("tower/megapolis/block_{}", band + 1));
    const Bitmap alone = Paint(screen, [&](DrawList& list) { list.AddSprite(part, {{-540, -960}, {540, 960}}, {}); });
    // The whole picture, four screens high, placed so that this band fills the screen.
    const float top = 960 + 1920.0f * static_cast<float>(band);
    const Bitmap inWhole = Paint(screen, [&](DrawList& list) {
      list.AddSprite(whole, {{-540, top - 4 * 1920}, {540, top}}, {});
    });
    for (const Vec2 point : {Vec2{0, 700}, Vec2{-300, 0}, Vec2{200, -20}, Vec2{100, -100}, Vec2{0, -900}}) {
      EXPECT_EQ(ColorAt(alone, point), ColorAt(inWhole, point)) << band << ": " << point.X << ", " << point.Y;
    }
  }
  // Without this check the comparison above would also pass if every band showed the same picture.
  const Bitmap first = Paint(screen, [&](DrawList& list) {
    list.AddSprite(Sprite::Named("tower/megapolis/block_1"), {{-540, -960}, {540, 960}}, {});
  });
  const Bitmap second = Paint(screen, [&](DrawList& list) {
    list.AddSprite(Sprite::Named("tower/megapolis/block_2"), {{-540, -960}, {540, 960}}, {});
  });
  EXPECT_FALSE(first.Pixels == second.Pixels);

  DrawList list;
  list.Begin(0.5f);
  for (const char* name : {"tower/megapolis/block_1", "tower/megapolis/block_3", "tower/megapolis/block_2"}) {
    list.AddSprite(Sprite::Named(name), {{0, 0}, {96, 96}}, {});
  }
  EXPECT_EQ(list.DrawCallCount(), 1);
}

TEST(Drawing, APictureLongerThanTheDriverTakesIsReducedAndOneThatCantBeIsReported) {
  std::vector<std::string> errors;
  const Log::Listener listener([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Error) errors.emplace_back(message);
  });
  // Red over blue, the boundary a third of the way down.
  const auto redOverBlue = [](int width, int height) {
    Bitmap picture{width, height};
    for (int y = 0; y < height; ++y) {
      // Of the 6144 rows used first, 2048 are red, exactly the limit. A picture cut off there
      // instead of reduced would be red all over and fail at the blue point.
      const std::uint8_t red = y < height / 3 ? 255 : 0;
      for (int x = 0; x < width; ++x)
        picture.Pixels.insert(picture.Pixels.end(), {red, 0, std::uint8_t(255 - red), 255});
    }
    return Sprite::FromBitmap(picture);
  };
  // Set before the screen and its renderer are made, and taken back at the end so that later tests
  // in this process don't inherit it.
  setenv(Renderer::LimitVariable, "2048", 1);
  OffscreenScreen screen(540, 960);
  // Pictures are loaded to fit the renderer that there is.
  screen.GetRenderer();
  // One halving leaves 3072 rows, still too many; a second leaves 1536.
  const Sprite tall = redOverBlue(1, 3 * 2048);
  const Bitmap picture = Paint(screen, [&](DrawList& list) { list.AddSprite(tall, {{-540, -960}, {540, 960}}, {}); });
  EXPECT_EQ(ColorAt(picture, {0, 600}), 0xff0000U);
  EXPECT_EQ(ColorAt(picture, {0, -600}), 0x0000ffU);
  EXPECT_THAT(errors, testing::IsEmpty());

  // Even halved as often as any picture is, this one is longer. What lies beneath shows instead, and it is said once.
  const Sprite tooTall = redOverBlue(1, 17 * 2048);
  // Drawn at two sizes, yet the matcher at the end accepts exactly one error. Both sampled points
  // lie inside both rectangles.
  for (const Rect covered : {Rect{{-540, -960}, {0, 960}}, Rect{{-540, -960}, {540, 960}}}) {
    const Bitmap beneath = Paint(screen, [&](DrawList& list) {
      list.AddRoundedRect({{-540, -960}, {540, 0}}, 0, Red, Red);
      list.AddSprite(tooTall, covered, {});
    });
    EXPECT_EQ(ColorAt(beneath, {-270, -600}), 0xff0000U) << covered.Max.X;
    EXPECT_EQ(ColorAt(beneath, {-270, 600}), 0U) << covered.Max.X;
  }
  unsetenv(Renderer::LimitVariable);
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("larger than the 2048 that the graphics driver takes")));
}

TEST(Drawing, APictureTheDriverCantTakeWholeComesFromTheSetThatKeepsMostOfIt) {
  const std::string sets = Files::AssetFolder() + "/sprites.";
  const int driverLimit = Textures::LargestSide();
  struct Case {
    int Limit;
    const char* Name;
    std::pair<int, int> Texture;
  };
  // The largest set's blocks are 717x5736 and its grounds 1512x2688, the next set's 512x4096 and 1080x1920, and the
  // smallest set's blocks 256x2048. 1024 is below what any driver takes, but shows which copy is halved.
  const Case cases[] = {
      {0, "tower/megapolis/block_2", {717, 5736}},     {4096, "tower/megapolis/block_2", {512, 4096}},
      {2048, "tower/megapolis/block_2", {256, 2048}},  {1024, "tower/megapolis/block_2", {128, 1024}},
      {4096, "cities/megapolis/ground", {1512, 2688}}, {2048, "cities/megapolis/ground", {1080, 1920}},
      {1024, "cities/megapolis/ground", {540, 960}},
  };
  for (const auto& [limit, name, texture] : cases) {
    // A bundle read afresh has nothing loaded yet.
    Sprite::UseBundle(sets + "v25");
    Sprite::UseBundle(sets + "v100", {sets + "v50", sets + "v25"});
    Textures::SetLargestSide(limit);
    // Asks for far more pixels than any picture here has, so the fullest texture that the limit
    // allows comes back.
    const TextureRegion* region = Sprite::Named(name).Data()->RegionFor(1e9f);
    ASSERT_NE(region, nullptr) << name;
    EXPECT_EQ(std::pair(region->Page->Width, region->Page->Height), texture) << name << " under " << limit;
  }
  // Read ahead before the renderer told the driver's limit, it is read again from the set that suits that limit.
  Sprite::UseBundle(sets + "v25");
  Sprite::UseBundle(sets + "v100", {sets + "v50", sets + "v25"});
  const Sprite ground = Sprite::Named("cities/megapolis/ground");
  // Without a limit the 1512x2688 copy is the one to decode, and it is too long once 2048 is set.
  Textures::SetLargestSide(0);
  DecodeAhead(ground);
  Textures::SetLargestSide(2048);
  const TextureRegion* region = ground.Data()->RegionFor(1e9f);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(std::pair(region->Page->Width, region->Page->Height), std::pair(1080, 1920));

  Textures::SetLargestSide(driverLimit);
  Sprite::UseBundle(sets + "v50");
}

TEST(Drawing, ASmallerSetsCopyThatIsMissingOrDamagedLeavesThePictureHalved) {
  namespace fs = std::filesystem;
  const fs::path sets = fs::temp_directory_path() / fmt::format("crownspire-sets-{}", getpid());
  for (const char* set : {"large", "missing", "damaged"}) fs::create_directories(sets / set);
  const std::string ground = "/cities/megapolis/ground.png";
  // The unnamed stream closes at the end of its statement, so the file is complete before the
  // bundle reads it.
  std::ofstream(sets / "large/index.json") << R"({"ground": {"width": 1080, "height": 1920}})";
  fs::copy_file(Files::AssetFolder() + "/sprites.v100" + ground, sets / "large/ground.png");
  // Its header is whole, so it looks like the copy that fits.
  std::ofstream(sets / "damaged/ground.png", std::ios::binary)
      << Files::Read(Files::AssetFolder() + "/sprites.v50" + ground).value().substr(0, 2000);
  const int driverLimit = Textures::LargestSide();
  Textures::SetLargestSide(2048);
  Sprite::UseBundle((sets / "large").string(), {(sets / "missing").string(), (sets / "damaged").string()});
  const TextureRegion* region = Sprite::Named("ground").Data()->RegionFor(1e9f);
  // Copied out, with 0x0 for no region, because the bundle is replaced and the folder removed
  // before the check. An assertion here would skip that clean-up.
  const std::pair size = region != nullptr ? std::pair(region->Page->Width, region->Page->Height) : std::pair(0, 0);
  Textures::SetLargestSide(driverLimit);
  Sprite::UseBundle(Files::AssetFolder() + "/sprites.v50");
  fs::remove_all(sets);
  EXPECT_EQ(size, std::pair(756, 1344));
}

TEST(Text, TheFontsCoverEveryScriptOfTheGame) {
  for (const char32_t character : std::u32string_view(U"éßçЖё简體あア한…")) EXPECT_TRUE(Fonts::HasCharacter(character));
  EXPECT_FALSE(Fonts::HasCharacter(U'\U0001F600'));
}

TEST(Text, AWordThatNoSizeKeepsWholeIsSplitAtFullSize) {
  TextLayout text;
  text.SetText(std::string(100, 'w'));
  // Even at 24 a hundred w's are far wider than 600, so shrinking gains nothing and the word is
  // split at 40. The box is as high as Measure asks, so no line is lost.
  const TextFormat format{.Size = 40, .MinSize = 24, .Wrap = true};
  text.Arrange(format, {600, text.Measure(format, 600).Y});
  EXPECT_EQ(text.Arranged().FittedSize, 40);
  EXPECT_FALSE(text.IsCut());
}

TEST(Text, LinesBreakWhereTheirScriptAllows) {
  // Ems is the line width in multiples of the font size. Spaces at a break belong to neither line,
  // a final newline leaves an empty line, and even a width of 0 takes one character a line. At 5.1
  // five Japanese characters fit, but 。 may not begin a line, so る moves down with it. Korean
  // breaks at the space, not inside the word.
  const struct {
    std::u32string Text;
    float Ems;
    std::vector<std::u32string> Lines;
  } cases[] = {
      {U"", 5, {U""}},
      {U"one two  three", 4.2f, {U"one two", U"three"}},
      {U"a\n\nb\n", 5, {U"a", U"", U"b", U""}},
      {U"mmmm", 2, {U"mm", U"mm"}},
      {U"mm", 0, {U"m", U"m"}},
      {U"塔を建てる。次へ", 5.1f, {U"塔を建て", U"る。次へ"}},
      {U"탑을 쌓으세요", 4.5f, {U"탑을", U"쌓으세요"}},
  };
  for (const auto& [characters, ems, expected] : cases) {
    const ShapedText text{characters, Fonts::Shape(characters)};
    std::vector<std::u32string> lines;
    for (const TextLine& line : BreakLines(text, ems))
      lines.push_back(characters.substr(line.Begin, line.End - line.Begin));
    EXPECT_EQ(lines, expected);
  }
}

TEST(Text, ItShrinksToFitBeforeItIsCut) {
  TextLayout text;
  text.SetText("Verbesserungen");
  const TextFormat format{.Size = 40, .MinSize = 30, .Wrap = true};
  const Vec2 natural = text.Measure(format, 1000);
  // 40 x 0.81 is 32.4, which gives 32. Half the width would need 20, below the smallest size, so
  // the text stays at 30 and is cut.
  for (const auto& [share, size, cut] : {std::tuple(1.0f, 40, false), {0.81f, 32, false}, {0.5f, 30, true}}) {
    text.Arrange(format, {natural.X * share, natural.Y});
    EXPECT_EQ(text.Arranged().FittedSize, size);
    EXPECT_EQ(text.IsCut(), cut);
    EXPECT_LT(text.Arranged().Places.back().Pen.X, natural.X * share);
  }
}

// At 1000x960 the scale is 0.5 and the canvas 540 pixels wide, which leaves bars of (1000 - 540) /
// 2 = 230 at the sides. At 540x1200 the bars are 120 high, so row 120 + 960 is the bottom edge.
TEST(Viewport, BarsFillWhatTheCanvasLeaves) {
  EXPECT_EQ(Viewport::Fit(1000, 960).ToCanvas({230, 0}), (Vec2{-540, 960}));
  EXPECT_EQ(Viewport::Fit(540, 1200).ToCanvas({540, 1080}), (Vec2{540, -960}));
}

TEST(FramePacer, GivesSixtyUpdatesASecondOnAnyDisplay) {
  for (const int rate : {24, 60, 144}) {
    FramePacer pacer(0);
    int updates = 0;
    // Ten whole seconds. A frame is worth 2.5 updates at 24 a second and less than half of one at
    // 144, so fractions must carry over between frames.
    for (int frame = 0; frame <= 10 * rate; ++frame) updates += pacer.Take(static_cast<double>(frame) / rate).Updates;
    EXPECT_NEAR(updates, 600, 1);

    // Almost an hour is some 215,000 updates. Six are given and the rest dropped, since a
    // millisecond later none is due.
    const FramePacer::Due afterSleep = pacer.Take(3600);
    EXPECT_TRUE(afterSleep.AfterGap);
    EXPECT_EQ(afterSleep.Updates, 6);
    EXPECT_EQ(pacer.Take(3600.001).Updates, 0);
  }
}

}  // namespace
}  // namespace Crownspire
