#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace Crownspire {

struct Bitmap;
struct SpriteData;

/// A cheap handle of a picture, or of none. Its pixels are read when it is first drawn.
class Sprite {
 public:
  Sprite() = default;

  /// Makes the sprite bundle in this folder the one that names are looked up in. Throws when it can't be read.
  /// `smaller` are the folders of the same pictures in smaller sizes, largest first, which a picture is taken from when
  /// the graphics driver can't take this folder's one whole.
  static void UseBundle(const std::string& folder, const std::vector<std::string>& smaller = {});
  /// None when the bundle has no such picture.
  static Sprite Find(std::string_view name);
  /// Like `Find`, for a picture that must be there: a missing one is logged as an error.
  static Sprite Named(std::string_view name);
  /// A picture made while the game runs, one unit to a pixel. It lives as long as its handles.
  static Sprite FromBitmap(Bitmap bitmap);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Empty for none.
  const std::string& Name() const;
  /// In canvas units; zero for none.
  Vec2 Size() const;
  /// In fractions from the lower left corner.
  Vec2 Pivot() const;

  SpriteData* Data() const { return data_.get(); }

 private:
  std::shared_ptr<SpriteData> data_;
};

}  // namespace Crownspire
