#include "engine/render/texels.h"

#include <algorithm>

#include "engine/render/bitmap.h"

namespace Crownspire {

static_assert(sizeof(Texel) == 4, "a texel is laid out as the RGBA bytes of a bitmap");

Texels::Texels(const Bitmap& bitmap) : Texels(bitmap.Width, bitmap.Height) {
  std::copy(bitmap.Pixels.begin(), bitmap.Pixels.end(), reinterpret_cast<std::uint8_t*>(Values.data()));
  MultiplyByAlpha();
}

std::optional<Texels> Texels::FromPng(std::string_view bytes) {
  std::optional<Texels> picture;
  const bool read = ReadPng(bytes, [&](int width, int height) {
    picture.emplace(width, height);
    return reinterpret_cast<std::uint8_t*>(picture->Values.data());
  });
  if (!read) return std::nullopt;
  picture->MultiplyByAlpha();
  return picture;
}

void Texels::MultiplyByAlpha() {
  for (Texel& texel : Values) {
    if (texel.A == 255) continue;
    const auto scaled = [&](std::uint8_t part) { return static_cast<std::uint8_t>((part * texel.A + 127) / 255); };
    texel = {scaled(texel.R), scaled(texel.G), scaled(texel.B), texel.A};
  }
}

bool Texels::IsOpaque() const {
  return std::ranges::all_of(Values, [](Texel texel) { return texel.A == 255; });
}

Texels Texels::Halved() const {
  Texels half((Width + 1) / 2, (Height + 1) / 2);
  for (int y = 0; y < half.Height; ++y) {
    const Texel* upper = &At(0, 2 * y);
    const Texel* lower = &At(0, std::min(2 * y + 1, Height - 1));
    for (int x = 0; x < half.Width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, Width - 1);
      const auto mean = [&](std::uint8_t Texel::*part) {
        return static_cast<std::uint8_t>(
            (upper[left].*part + upper[right].*part + lower[left].*part + lower[right].*part + 2) / 4);
      };
      half.At(x, y) = {mean(&Texel::R), mean(&Texel::G), mean(&Texel::B), mean(&Texel::A)};
    }
  }
  return half;
}

Texels Texels::Framed() const {
  Texels framed(Width + 2, Height + 2);
  for (int y = 0; y < Height; ++y) std::copy_n(&At(0, y), Width, &framed.At(1, y + 1));
  return framed;
}

}  // namespace Crownspire
