/*
 * Turns a layout's placed glyphs into textured quads in a draw list's batches. `AddText` picks a
 * raster scale, has `Rasterize` bring the layout's kept quads up to date, then adds them. Glyph
 * pictures are shared between labels through one map, keyed by glyph, size, outline and shift.
 * Both that map and the quads kept in each layout hold atlas regions, so both are rebuilt when the
 * atlas generation changes.
 */
#include <compare>
#include <map>

#include "engine/render/batches.h"
#include "engine/render/text/glyphs.h"

namespace Crownspire {
namespace {

using Glyphs = TextLayout::Glyphs;

/// Sizes, outlines and the places of small glyphs are told apart to a quarter of a pixel.
constexpr float Steps = 4;
/// From this many pixels to the em, whole pixels space letters evenly enough.
constexpr float LargeSize = 32;
constexpr float LargestSize = 400;

struct GlyphKey {
  Fonts::GlyphId Id;
  float Size;
  float Outline;
  float Shift;

  auto operator<=>(const GlyphKey&) const = default;
};

// 10.3 becomes 41.2, rounds to 41 and comes back as 10.25, so nearly equal sizes share one key.
float Stepped(float pixels) {
  return std::rint(pixels * Steps) / Steps;
}

Glyphs::Quad MakeGlyph(const GlyphKey& key) {
  const Fonts::GlyphImage image = Fonts::Rasterize(key.Id, key.Size, key.Outline, key.Shift);
  if (image.Coverage.empty()) return {};
  Texels picture(image.Width, image.Height);
  std::ranges::transform(image.Coverage, picture.Values.begin(), Texel::White);
  const TextureRegion region = Textures::AddToAtlas(picture);
  // `Top` is counted up from the baseline, so a `Top` of 20 with a `Height` of 26 puts the lower
  // edge at -6.
  const Vec2 corner{static_cast<float>(image.Left), static_cast<float>(image.Top - image.Height)};
  return {region, {corner, corner + region.TexelSize}};
}

/// Its place is counted from the pen. A blank has no page.
const Glyphs::Quad& GlyphPicture(const GlyphKey& key) {
  static std::map<GlyphKey, Glyphs::Quad> pictures;
  static int generation = 0;
  if (generation != Textures::AtlasGeneration()) {
    generation = Textures::AtlasGeneration();
    pictures.clear();
  }
  auto picture = pictures.find(key);
  // Adding to the atlas leaves its generation alone, and a map never moves its entries, so the
  // returned reference holds until the next clearing.
  if (picture == pictures.end()) picture = pictures.emplace(key, MakeGlyph(key)).first;
  return picture->second;
}

void MakeQuads(const Glyphs& glyphs, float pixelsPerUnit, float outlineWidth, std::vector<Glyphs::Quad>& quads) {
  const float size = Stepped(glyphs.FittedSize * pixelsPerUnit);
  if (size < 1) return;
  for (const Glyphs::Placed& glyph : glyphs.Places) {
    const Vec2 pen = glyph.Pen * pixelsPerUnit;
    const float x = size < LargeSize ? Stepped(pen.X) : std::rint(pen.X);
    // `floor` keeps the shift from 0 to 0.75, even left of the box: at -0.25 the pixel is -1 and
    // the shift 0.75. Large glyphs have whole places, so their shift is 0 and one picture serves
    // them all.
    const Vec2 pixel{std::floor(x), std::rint(pen.Y)};
    const Glyphs::Quad& picture = GlyphPicture({glyph.Id, size, Stepped(outlineWidth * pixelsPerUnit), x - pixel.X});
    if (picture.Region.Page != nullptr) quads.push_back({picture.Region, picture.Place.Moved(pixel)});
  }
}

const Glyphs::Rastered& Rasterize(const Glyphs& glyphs, float pixelsPerUnit, float outlineWidth) {
  Glyphs::Rastered& pictures = glyphs.Pictures;
  if (pictures.PixelsPerUnit != pixelsPerUnit || pictures.OutlineWidth != outlineWidth ||
      pictures.AtlasGeneration != Textures::AtlasGeneration()) {
    // The two lists that the braces leave out become empty, which drops the old quads.
    pictures = {pixelsPerUnit, outlineWidth, Textures::AtlasGeneration()};
    if (outlineWidth > 0) MakeQuads(glyphs, pixelsPerUnit, outlineWidth, pictures.Outlines);
    MakeQuads(glyphs, pixelsPerUnit, 0, pictures.Fills);
  }
  return pictures;
}

/// A label that is being scaled is stretched from one of a few sizes instead of being drawn anew in each frame.
float RasterScale(float scale) {
  return scale < 0.55f ? 0.5f : scale < 1.25f ? 1 : scale < 2.5f ? 2 : 4;
}

}  // namespace

void DrawList::AddText(const TextLayout& text, Vec2 corner, Color color, Color outline, float outlineWidth) {
  Batches& list = *batches_;
  const Glyphs& glyphs = text.Arranged();
  if (glyphs.Places.empty()) return;
  const float scale = RasterScale(list.ToPixels.AxisY.Length() / list.PixelsPerUnit);
  // At 2 pixels per unit, scale 4 and size 100 an em would take 800 pixels; the limit makes it 4
  // pixels per unit, and the transform stretches the rest.
  const float pixelsPerUnit = std::min(list.PixelsPerUnit * scale, LargestSize / glyphs.FittedSize);
  const Glyphs::Rastered& pictures = Rasterize(glyphs, pixelsPerUnit, outlineWidth);

  const Affine toPixels{list.ToPixels.AxisX / pixelsPerUnit, list.ToPixels.AxisY / pixelsPerUnit,
                        list.ToPixels.Apply(corner)};
  const bool unscaled = toPixels.IsUpright() && (toPixels.Turn({1, 1}) - Vec2{1, 1}).Length() < 0.001f;
  const Vec2 origin = Snapped(toPixels.Origin);
  const auto add = [&](const std::vector<Glyphs::Quad>& quads, Texel tint) {
    for (const auto& [region, place] : quads) {
      if (unscaled) {
        list.AddUpright(*region.Page, place.Moved(origin), region.Uv, tint, tint);
      } else {
        list.AddQuad(*region.Page, toPixels, place, region.Uv, tint);
      }
    }
  };
  // Outlines go in before the fills, so one letter's outline doesn't cover its neighbour's fill.
  if (outlineWidth > 0) add(pictures.Outlines, list.Tint(outline));
  add(pictures.Fills, list.Tint(color));
}

}  // namespace Crownspire
