/*
 * Draws a list of quads with OpenGL ES 3, using one shader program, a vertex buffer refilled for
 * each draw and an index buffer that only grows. A draw first frees textures whose owners are
 * gone, then uploads the vertices and issues one call for each run of quads on the same page. A
 * page gets its texture, and any pixels that wait for it, when a run binds it. A capture takes the
 * same path into an offscreen buffer. The constructor sets the program, buffer bindings,
 * attributes and blend function once, and later draws rely on them unchanged.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/render/batches.h"

namespace Crownspire {
namespace {

constexpr Color BarColor = Color::Hex(0x171b33);

// Positions are in canvas units with y upwards. On a canvas 1000 wide, x = 250 becomes 0.25 and
// then -0.5 in clip space. The three locations must match the attribute numbers that the
// constructor sets up.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 canvasSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;
void main() {
  uv = cornerUv;
  tint = cornerTint;
  gl_Position = vec4(position / canvasSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The texels are premultiplied, and the blend function takes this product as premultiplied too.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
  color = texture(page, uv) * tint;
})";

GLuint MakeProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, VertexShader), {GL_FRAGMENT_SHADER, FragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // Compiling isn't checked on its own: a shader that failed to compile makes the link fail as
  // well, so both end up here. A longer log is cut to the 200 characters of the buffer.
  if (linked == GL_FALSE) {
    std::array<char, 200> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("The graphics driver refused the game's shader: ") + message.data());
  }
  return program;
}

/// What every OpenGL ES 3 driver takes, and what the pages of small pictures need.
constexpr int LeastLargestSide = 2048;

/// The driver's limit, or a smaller one that `Renderer::LimitVariable` asks for.
int LargestTextureSide() {
  GLint driver = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
  const char* forced = std::getenv(Renderer::LimitVariable);
  // An empty variable counts as unset, so it brings no warning.
  if (forced == nullptr || *forced == '\0') return driver;
  const std::optional<std::int64_t> pixels = ParseInt(forced);
  if (!pixels || *pixels < LeastLargestSide) {
    Log::Warning("{} is {}, but it takes a number of pixels from {} up, so it is ignored", Renderer::LimitVariable,
                 forced, LeastLargestSide);
    return driver;
  }
  // The smaller one is taken in 64 bits, before the cast, so that a huge number can't wrap. With a
  // driver limit of 4096, a wish for 8192 still gives 4096.
  return static_cast<int>(std::min<std::int64_t>(driver, *pixels));
}

/// GL takes offsets into its buffers in the form of pointers.
const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Of 5 rows, 0 and 4 change places, then 1 and 3; the middle one stays.
void FlipRows(Bitmap& bitmap) {
  const auto row = [&](std::ptrdiff_t y) { return bitmap.Pixels.begin() + y * bitmap.Width * 4; };
  for (int y = 0; y < bitmap.Height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.Height - 1 - y));
}

}  // namespace

Renderer::Renderer() : program_(MakeProgram()), largestSide_(LargestTextureSide()) {
  // Loading reduces pictures to this limit, and `SpriteData::Load` discards what was decoded under
  // another one.
  Textures::SetLargestSide(largestSide_);
  glUseProgram(program_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // Each call records the buffer bound at that moment, so `vertexBuffer_` must be bound before.
  // Draws refill that same buffer, which keeps these pointers valid.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, Uv)));
  // Normalized, so that a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, Tint)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glClearColor(BarColor.R, BarColor.G, BarColor.B, 1);
}

Renderer::~Renderer() {
  // Their pixels go with the context, so the next renderer must be given them anew.
  Textures::ReleaseAll();
  // Goes by the recorded names, so it also frees textures whose owners went away since the last
  // draw.
  for (const Uploaded& texture : textures_) glDeleteTextures(1, &texture.Name);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteProgram(program_);
}

void Renderer::Draw(const DrawList& list, const Viewport& view, int windowHeight) {
  const DrawList::Batches& contents = list.Contents();
  const std::span<const Vertex> vertices = contents.Vertices();
  DeleteReleasedTextures();
  GrowIndices(vertices.size() / 4);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  // The view's Y counts from the top of the window, GL's from the bottom. In a window 1080 high, a
  // view at Y 100 that is 900 high starts at 80.
  glViewport(view.X, windowHeight - view.Y - view.Height, view.Width, view.Height);
  glUniform2f(glGetUniformLocation(program_, "canvasSize"), contents.Canvas.Width(), contents.Canvas.Height());
  // Clearing isn't confined to the viewport, so this also paints the bars around it.
  glClear(GL_COLOR_BUFFER_BIT);

  for (std::size_t index = 0; index < contents.Runs.size(); ++index) {
    const DrawList::Batches::Batch& run = contents.Runs[index];
    // A run stores only its start: it ends where the next one begins, and the last one with the
    // vertices.
    const std::size_t end = index + 1 < contents.Runs.size() ? contents.Runs[index + 1].FirstVertex : vertices.size();
    // A refused page costs only its own run; the others are still drawn.
    if (!Bind(*run.Page)) continue;
    (run.Blended ? glEnable : glDisable)(GL_BLEND);
    // Four vertices of a quad take six indices. A run over vertices 8 to 19 is 3 quads: 18 indices
    // from index 12 on, which is byte 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - run.FirstVertex) / 4 * 6), GL_UNSIGNED_INT,
                   Offset(run.FirstVertex / 4 * 6 * sizeof(GLuint)));
  }
}

Bitmap Renderer::Capture(const DrawList& list) {
  const Vec2 size = list.Contents().Canvas.Size();
  Bitmap bitmap{static_cast<int>(size.X), static_cast<int>(size.Y)};
  bitmap.Pixels.resize(std::size_t{4} * bitmap.Width * bitmap.Height);

  GLuint frame = 0;
  GLuint pixels = 0;
  glGenFramebuffers(1, &frame);
  glGenRenderbuffers(1, &pixels);
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, bitmap.Width, bitmap.Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
  const bool usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (usable) {
    // The view covers the whole picture, so there are no bars, and its height stands in for the
    // window's.
    Draw(list, {0, 0, bitmap.Width, bitmap.Height}, bitmap.Height);
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
  }
  // Deleting the bound framebuffer makes the default one current again, so later draws reach the
  // window. It comes before the throw so that nothing leaks on failure.
  glDeleteFramebuffers(1, &frame);
  glDeleteRenderbuffers(1, &pixels);
  if (!usable) throw std::runtime_error("The graphics driver can't draw a screenshot of this size");
  // GL reads the bottom row first, while a bitmap starts with the top one.
  FlipRows(bitmap);
  return bitmap;
}

// A name of 0 marks a texture that was never bound. The storage is tried just once: `Refused`
// remembers a failure for later frames.
bool Renderer::Bind(Texture& texture) {
  const bool isNew = texture.GlName == 0;
  if (isNew) {
    glGenTextures(1, &texture.GlName);
    // Only a weak pointer is kept, so the renderer doesn't prolong the texture's life;
    // `DeleteReleasedTextures` notices when it has ended.
    textures_.push_back({texture.weak_from_this(), texture.GlName});
  }
  glBindTexture(GL_TEXTURE_2D, texture.GlName);
  if (isNew && !MakeStorage(texture)) {
    texture.Refused = true;
    // Nor does it hide what lies beneath from the next frame on.
    texture.Opaque = false;
  }
  if (texture.Refused) {
    // Pictures for a refused texture are dropped, or they would pile up in memory.
    texture.Waiting.clear();
    return false;
  }
  // Pictures added to a page since it was last bound are uploaded now, before the run that needs
  // them is drawn.
  for (const auto& [x, y, picture] : texture.Waiting) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.Values.data());
  }
  texture.Waiting.clear();
  return true;
}

// Works on the texture that is bound, so `Bind` must bind it first.
bool Renderer::MakeStorage(const Texture& texture) const {
  // Pictures are reduced to fit as they are loaded, so this is one that couldn't be.
  if (std::max(texture.Width, texture.Height) > largestSide_) {
    Log::Error("Can't draw {}: at {}x{} pixels, it is larger than the {} that the graphics driver takes",
               texture.Source, texture.Width, texture.Height, largestSide_);
    return false;
  }
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width, texture.Height);
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    Log::Error("Can't draw {}: the graphics driver refused a texture of {}x{} pixels (error {:#x})", texture.Source,
               texture.Width, texture.Height, error);
    return false;
  }
  // There is one level and no mipmaps. Pictures drawn much smaller than they are come from the
  // halved copies of `SpriteData` instead.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  return true;
}

void Renderer::DeleteReleasedTextures() {
  std::erase_if(textures_, [](const Uploaded& texture) {
    if (texture.Source.expired()) glDeleteTextures(1, &texture.Name);
    return texture.Source.expired();
  });
}

// Every quad has the same pattern, 0 1 2 and 0 2 3 shifted by 4 for each quad, so the buffer
// serves any list that is short enough. Room is made for twice the need: 100 quads give indices
// for 200, and nothing is uploaded again until a list exceeds that.
void Renderer::GrowIndices(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  indexedQuads_ = 2 * quads;
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < 4 * indexedQuads_; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace Crownspire
