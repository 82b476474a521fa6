#pragma once

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/textures.h"

namespace Crownspire {

/// What stands behind a `Sprite`.
struct SpriteData {
  /// Where the picture is, loaded if need be. One that is drawn much smaller than it is comes from a reduced copy,
  /// which keeps it from shimmering. Null when its file is unreadable.
  const TextureRegion* RegionFor(float pixelArea);

  std::string Name;
  Vec2 Size;
  Vec2 Pivot{0.5f, 0.5f};
  /// The parts that keep their size when it is stretched.
  Insets Border;
  bool Repeats = false;
  /// For one of the equal bands of a taller picture, numbered from its top, which it shares the texture of.
  std::shared_ptr<SpriteData> Whole;
  int Band = 0;
  /// How many bands the whole picture has, for it and for each band. A reduced copy keeps them whole rows high.
  int Bands = 1;
  /// Empty for a picture made while the game runs, or a band of another.
  std::string File;
  /// The same picture in the sets of smaller pictures, largest first: one of them is sharper than this one halved on a
  /// graphics driver that can't take this one whole.
  std::vector<std::string> SmallerFiles;
  /// The file's content, if it was read ahead.
  std::string FileBytes;
  Bitmap Made;

  /// Starts reading the file on a worker thread, unless the picture is loaded already or is on its way. Given the
  /// area in pixels that it will be drawn on, it is reduced as it is read.
  void DecodeAhead(float pixelArea = 0);

 private:
  struct Copy {
    TextureRegion Region;
    std::weak_ptr<Texture> Life;
  };

  /// Width and height in texels.
  using Extent = std::pair<int, int>;

  /// A decoded picture, the file it came from and its size there, how often it was halved, and for which longest side
  /// that the graphics driver takes.
  struct Decoded {
    std::optional<Texels> Picture;
    std::string File;
    Extent Full;
    int Halvings = 0;
    int LargestSide = 0;
  };

  int HalvingsFor(float pixelArea) const;
  /// For a picture drawn on that many pixels, or on any number for none, and which a graphics driver that takes sides
  /// of up to `largestSide` takes (any, for 0).
  static int HalvingsFor(Extent full, int bands, std::optional<float> pixelArea, int largestSide);
  /// Its size once halved as often as the graphics driver needs.
  static Extent Fitted(Extent full, int bands, int largestSide);
  static Decoded Decode(const std::string& file, const std::string& bytes, const std::vector<std::string>& smaller,
                        float pixelArea, int bands, int largestSide);
  void Load(float pixelArea);

  static constexpr int Copies = 5;
  std::array<Copy, Copies> copies_;
  /// The band's part of the whole picture's region.
  TextureRegion bandRegion_;
  /// The file's picture, being read on a worker thread.
  std::future<Decoded> decoding_;
  /// Known once it has been read.
  Extent fullSize_;
  bool broken_ = false;
};

}  // namespace Crownspire
