/*
 * Plain colour values whose arithmetic works part by part, alpha included, which is enough for
 * `Lerp` to blend them.
 */
#pragma once

#include <cstdint>

namespace Crownspire {

/// A colour with straight alpha, each part from 0 to 1. The default is white.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  // Reads `rgb` as 0xRRGGBB: 0xFF8000 gives R 1, G 128 / 255 or about 0.5, and B 0. Higher bits
  // are masked off, so alpha comes from its own argument alone.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  // Nothing is clamped, so a sum may go above 1.
  constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
  constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
  bool operator==(const Color&) const = default;
};

}  // namespace Crownspire
