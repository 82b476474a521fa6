/*
 * Shapes lines with HarfBuzz and renders single glyphs with FreeType, from a main font and a
 * fallback. `Shape` cuts a line into runs of one font; `ShapeRun` packs the font's index and the
 * glyph's index into one id, which `Rasterize` takes apart again. The library and the fonts are
 * made on first use and kept in function statics. `Rasterize` changes the size of the shared face,
 * while shaping goes through a separate HarfBuzz font that this doesn't touch.
 */
#include "engine/render/text/fonts.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/files.h"

namespace Crownspire::Fonts {
namespace {

struct FontFile {
  const char* Name;
  /// Weight added to match the main font, in ems.
  float Emboldening;
  FT_Int32 LoadFlags;
};

// The position in this table becomes part of each `GlyphId`, and index 0 has to be the main font.
constexpr std::array<FontFile, 2> FontFiles = {{
    {"Manrope-ExtraBold.ttf", 0, FT_LOAD_TARGET_LIGHT},
    {"DroidSansFallback.ttf", 0.03f, FT_LOAD_NO_HINTING},
}};
// The font's index lies above these bits and the glyph's below: glyph 300 of the fallback is 65536
// + 300 = 65836.
constexpr int FontShift = 16;

std::int64_t shapeCount = 0;

template <class T, auto Free>
using Owner = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

/// FreeType counts 64ths of a pixel.
FT_Pos ToFixedPoint(float pixels) {
  return std::lround(pixels * 64);
}

// A font's constructor calls this before the font itself is complete, so the library is destroyed
// after the fonts, whose faces need it to be freed.
FT_Library Library() {
  static const auto library = [] {
    FT_Library started = nullptr;
    if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("Can't start FreeType");
    return Owner<FT_LibraryRec_, FT_Done_FreeType>(started);
  }();
  return library.get();
}

struct Font {
  explicit Font(const FontFile& file) {
    const std::string path = Files::AssetFolder() + "/fonts/" + file.Name;
    FT_Face face = nullptr;
    // A throw leaves the static in `GetFont` unmade, so the next call tries to open the file
    // again.
    if (FT_New_Face(Library(), path.c_str(), 0, &face) != 0) {
      throw std::runtime_error("The game's font is missing or damaged (" + path + "). Please install the game again.");
    }
    Face.reset(face);
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
    // handles may go when the constructor ends.
    const Owner<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Owner<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    Shaper.reset(hb_font_create(tables.get()));
  }

  Owner<FT_FaceRec_, FT_Done_Face> Face;
  Owner<hb_font_t, hb_font_destroy> Shaper;
};

/// The fallback is opened only once a text needs it.
Font& GetFont(std::size_t index) {
  if (index == 0) {
    static Font main(FontFiles[0]);
    return main;
  }
  static Font fallback(FontFiles[1]);
  return fallback;
}

bool FontHas(std::size_t font, char32_t character) {
  return FT_Get_Char_Index(GetFont(font).Face.get(), character) != 0;
}

// The main font wins whenever it has the character, and also when neither font does. The fallback
// is asked, and so opened, only after the main font has failed.
std::size_t FontFor(char32_t character) {
  return !FontHas(0, character) && FontHas(1, character) ? 1 : 0;
}

void ShapeRun(std::u32string_view line, std::size_t start, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
  const std::size_t index = FontFor(line[start]);
  const Font& font = GetFont(index);
  const Owner<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // The whole line is passed along with the run's range, so clusters count from the line's start:
  // a run from 5 to 8 yields 5 to 7, not 0 to 2.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(line.data()), static_cast<int>(line.size()),
                      start, static_cast<int>(end - start));
  // Set before the guess, which fills in only what is still unset, so that glyphs run left to
  // right in any script.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // The main font would turn "->" and "<3" into pictures, and the x of "2x2" into a sign.
  const std::array<hb_feature_t, 2> features = {{{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                                 {HB_TAG('c', 'a', 'l', 't'), 0, 0, HB_FEATURE_GLOBAL_END}}};
  hb_shape(font.Shaper.get(), buffer.get(), features.data(), features.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // A HarfBuzz font starts out scaled to the face's units per em, and no other scale is set, so
  // 500 units of 1000 are 0.5 ems.
  const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / font.Face->units_per_EM; };
  for (unsigned glyph = 0; glyph < count; ++glyph) {
    // After shaping, `codepoint` holds a glyph index and no longer a character.
    glyphs.push_back({static_cast<GlyphId>(index << FontShift | infos[glyph].codepoint),
                      static_cast<int>(infos[glyph].cluster), ems(places[glyph].x_advance), ems(places[glyph].x_offset),
                      ems(places[glyph].y_offset)});
  }
}

void Grow(FT_Glyph& shape, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Takes the outer border and frees the glyph it replaces. Without a stroker the shape stays
  // ungrown.
  FT_Glyph_StrokeBorder(&shape, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphImage CopyImage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
  for (std::ptrdiff_t row = 0; row < image.Height; ++row) {
    // Rows may be padded, so they are stepped by the pitch but copied by the width. An empty
    // bitmap leaves `Coverage` empty.
    const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
    image.Coverage.insert(image.Coverage.end(), start, start + image.Width);
  }
  return image;
}

}  // namespace

void Open() {
  GetFont(0);
}

bool HasCharacter(char32_t character) {
  // `FontFor` also answers 0 when neither font has the character, so its choice must be checked.
  return FontHas(FontFor(character), character);
}

std::vector<ShapedGlyph> Shape(std::u32string_view line) {
  ++shapeCount;
  std::vector<ShapedGlyph> glyphs;
  std::size_t start = 0;
  // `end` runs up to the line's size to flush the last run. An empty line has no runs and gives no
  // glyphs.
  for (std::size_t end = 1; end <= line.size(); ++end) {
    if (end < line.size() && FontFor(line[end]) == FontFor(line[start])) continue;
    ShapeRun(line, start, end, glyphs);
    start = end;
  }
  return glyphs;
}

std::int64_t ShapeCount() {
  return shapeCount;
}

GlyphImage Rasterize(GlyphId glyph, float size, float outline, float shift) {
  const FontFile& file = FontFiles.at(glyph >> FontShift);
  FT_Face face = GetFont(glyph >> FontShift).Face.get();
  // A width of 0 follows the height, and a resolution of 0 means 72 dots per inch, at which a
  // point is a pixel. Embedded bitmaps are refused because the steps below need an outline.
  if (FT_Set_Char_Size(face, 0, ToFixedPoint(size), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph % (1U << FontShift), file.LoadFlags | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // Emboldening grows the outline right and up, so half the weight is taken back on both axes. For
  // the fallback at 32 pixels that is 0.96 pixels: 61 units, moved back by 30.
  const FT_Pos weight = ToFixedPoint(file.Emboldening * size);
  FT_Outline_Embolden(&face->glyph->outline, weight);
  FT_Outline_Translate(&face->glyph->outline, ToFixedPoint(shift) - weight / 2, -weight / 2);

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
  if (outline > 0) Grow(shape, outline);
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  // Ownership starts only here, as growing and rendering replace the pointer. If rendering fails,
  // this still frees the outline.
  const Owner<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
  return drawn ? CopyImage(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphImage();
}

}  // namespace Crownspire::Fonts
