#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/viewport.h"

namespace Crownspire {

class DrawList;
struct Texture;

/// Sends draw lists to OpenGL ES 3. A context must be current for as long as it lives; there is one at a time.
class Renderer {
 public:
  /// Set to a number of pixels, this environment variable makes the renderer take no longer texture than that, as a
  /// driver with a smaller limit would.
  static constexpr char LimitVariable[] = "CROWNSPIRE_MAX_TEXTURE_SIZE";

  /// Reads the graphics driver's limits.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws the bars and the list into the window's back buffer.
  void Draw(const DrawList& list, const Viewport& view, int windowHeight);
  /// Draws the list into a picture of the canvas alone.
  Bitmap Capture(const DrawList& list);

 private:
  struct Uploaded {
    std::weak_ptr<Texture> Source;
    unsigned Name;
  };

  /// False for a texture that couldn't be made, whose pictures are then left out.
  bool Bind(Texture& texture);
  /// Tells why when the texture can't be made.
  bool MakeStorage(const Texture& texture) const;
  void DeleteReleasedTextures();
  void GrowIndices(std::size_t quads);

  unsigned program_ = 0;
  /// Of a texture, in pixels.
  int largestSide_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t indexedQuads_ = 0;
  std::vector<Uploaded> textures_;
};

}  // namespace Crownspire
