/*
 * Prepares pictures for their textures: colours are multiplied by alpha, and sizes are halved by
 * taking the mean of four texels. The multiplication comes before any halving, so that clear
 * texels add no colour to the means. A PNG is either read whole and then halved, or halved for the
 * first time while its rows arrive, and both ways share the same row arithmetic.
 */
#include "engine/render/texels.h"

#include <algorithm>

#include "engine/render/bitmap.h"

namespace Crownspire {

// The copies between bitmaps and texels below go byte by byte and rely on this.
static_assert(sizeof(Texel) == 4, "a texel is laid out as the RGBA bytes of a bitmap");

namespace {

/// One band for a height that the bands don't divide.
int UsableBands(int height, int bands) {
  return bands >= 1 && height % bands == 0 ? bands : 1;
}

Texel Premultiplied(Texel texel) {
  if (texel.A == 255) return texel;
  // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
  const auto scaled = [&](std::uint8_t part) { return static_cast<std::uint8_t>((part * texel.A + 127) / 255); };
  return {scaled(texel.R), scaled(texel.G), scaled(texel.B), texel.A};
}

}  // namespace

// The bitmap must hold exactly four bytes for each pixel, as the copy goes by its length and not
// by the room here.
Texels::Texels(const Bitmap& bitmap) : Texels(bitmap.Width, bitmap.Height) {
  std::copy(bitmap.Pixels.begin(), bitmap.Pixels.end(), reinterpret_cast<std::uint8_t*>(Values.data()));
  MultiplyByAlpha();
}

std::optional<Texels> Texels::FromPng(std::string_view bytes, int halvings, int bands) {
  // Rows are paired as they are read, which is right only when no pair lies across two bands.
  const int fileHeight = PngSize(bytes).value_or(std::pair(0, 0)).second;
  const int fileBands = UsableBands(fileHeight, bands);
  // Ten bands in 30 rows are 3 rows each, so rows 2 and 3 would be paired across two bands; such a
  // file is read whole. With 4 rows to a band, each pair stays within one.
  const bool pairsInBands = fileBands == 1 || fileHeight / fileBands % 2 == 0;
  std::optional<Texels> picture = halvings > 0 && pairsInBands ? ReadHalved(bytes) : std::nullopt;
  if (picture) {
    // Starts at 1, since reading already did the first halving.
    for (int done = 1; done < halvings; ++done) picture = picture->Halved(bands);
    return picture;
  }
  // Also reached when reading by rows gave nothing, so this full read has the last word on whether
  // the file is readable.
  const bool read = ReadPng(bytes, [&](int width, int height) {
    picture.emplace(width, height);
    return reinterpret_cast<std::uint8_t*>(picture->Values.data());
  });
  if (!read) return std::nullopt;
  picture->MultiplyByAlpha();
  for (int done = 0; done < halvings; ++done) picture = picture->Halved(bands);
  return picture;
}

std::pair<int, int> Texels::HalvedSize(int width, int height, int bands) {
  bands = UsableBands(height, bands);
  // Odd sizes round up, for each band by itself: 101x30 in 10 bands becomes 51x20, with 2 rows to
  // a band.
  return {(width + 1) / 2, (height / bands + 1) / 2 * bands};
}

/// Two rows at a time: a row of the full picture lives only until its pair has been read.
std::optional<Texels> Texels::ReadHalved(std::string_view bytes) {
  std::optional<Texels> half;
  int fullWidth = 0;
  int fullHeight = 0;
  int y = 0;
  Texels rows(0, 0);
  const auto size = [&](int width, int height) {
    fullWidth = width;
    fullHeight = height;
    half.emplace((width + 1) / 2, (height + 1) / 2);
    rows = Texels(width, 2);
  };
  const auto take = [&](const std::uint8_t* row) {
    Texel* into = &rows.At(0, y % 2);
    std::copy_n(row, std::size_t{4} * fullWidth, reinterpret_cast<std::uint8_t*>(into));
    for (Texel* texel = into; texel != into + fullWidth; ++texel) *texel = Premultiplied(*texel);
    // A last row of its own stands for its pair too.
    if (y % 2 == 1 || y == fullHeight - 1) half->SetHalvedRow(y / 2, &rows.At(0, 0), into, fullWidth);
    ++y;
  };
  if (!ReadPngRows(bytes, size, take)) return std::nullopt;
  return half;
}
void Texels::MultiplyByAlpha() {
  for (Texel& texel : Values) texel = Premultiplied(texel);
}

bool Texels::IsOpaque() const {
  return std::ranges::all_of(Values, [](Texel texel) { return texel.A == 255; });
}

Texels Texels::Halved(int bands) const {
  const auto [halfWidth, halfHeight] = HalvedSize(Width, Height, bands);
  Texels half(halfWidth, halfHeight);
  bands = UsableBands(Height, bands);
  const int band = Height / bands;
  const int halfBand = halfHeight / bands;
  for (int y = 0; y < half.Height; ++y) {
    // For 6 rows in 2 bands, each band has 3 rows and becomes 2. Row 2 of the result takes rows 3
    // and 4; row 3 takes row 5 twice, as the limit keeps it from running past its band.
    const int bandTop = y / halfBand * band;
    const int upper = bandTop + y % halfBand * 2;
    half.SetHalvedRow(y, &At(0, upper), &At(0, std::min(upper + 1, bandTop + band - 1)), Width);
  }
  return half;
}

void Texels::SetHalvedRow(int y, const Texel* upper, const Texel* lower, int fullWidth) {
  for (int x = 0; x < Width; ++x) {
    const int left = 2 * x;
    // The last column of an odd width is its own neighbour: at a width of 5, column 2 of the
    // result uses column 4 twice.
    const int right = std::min(left + 1, fullWidth - 1);
    const auto mean = [&](std::uint8_t Texel::*part) {
      return static_cast<std::uint8_t>(
          (upper[left].*part + upper[right].*part + lower[left].*part + lower[right].*part + 2) / 4);
    };
    At(x, y) = {mean(&Texel::R), mean(&Texel::G), mean(&Texel::B), mean(&Texel::A)};
  }
}

Texels Texels::Framed() const {
  // New texels are all zero, which is clear, so only the inner part needs copying. Filtering at
  // the edge then fades into nothing.
  Texels framed(Width + 2, Height + 2);
  for (int y = 0; y < Height; ++y) std::copy_n(&At(0, y), Width, &framed.At(1, y + 1));
  return framed;
}

}  // namespace Crownspire
