/*
 * Packs small pictures into shared atlas pages and gives others a texture of their own. Pixels are
 * only queued in `Waiting` here. `AddToAtlas` tries the pages in order and opens another when none
 * has room. `Tidy` drops unused lone textures, and empties the atlas when its pages exceed a
 * budget. Apart from the atomic `largestSide`, this state has no lock, so the other calls must not
 * overlap between threads.
 */
#include "engine/render/textures.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

namespace Crownspire::Textures {
namespace {

constexpr int PageSide = 2048;
constexpr int LongestAtlasSide = 512;
constexpr int FramesBetweenSweeps = 180;

/// Fills a page with rows of pictures of about the same height.
class Shelves {
 public:
  std::optional<std::pair<int, int>> Take(int width, int height) {
    const int step = height <= 64 ? 8 : 32;
    // Rounding up lets similar heights share a row: 21 goes into a row of 24, and 70 into one of
    // 96.
    const int rowHeight = (height + step - 1) / step * step;
    auto row = std::ranges::find_if(rows_, [&](const Row& candidate) {
      return candidate.Height == rowHeight && candidate.Used + width <= PageSide;
    });
    if (row == rows_.end()) {
      if (used_ + rowHeight > PageSide) return std::nullopt;
      row = rows_.insert(row, {std::exchange(used_, used_ + rowHeight), rowHeight, 0});
    }
    return std::pair(std::exchange(row->Used, row->Used + width), row->Y);
  }

 private:
  struct Row {
    int Y;
    int Height;
    int Used;
  };

  std::vector<Row> rows_;
  int used_ = 0;
};

struct Page {
  std::shared_ptr<Texture> Pixels = std::make_shared<Texture>();
  Shelves Room;
};

// Growth may move the pages, but regions point at the shared textures, which stay where they are.
std::vector<Page> pages;
std::vector<std::shared_ptr<Texture>> loners;
int generation = 1;
int frame = 0;
std::size_t pageBudget = 1;
bool justEmptied = false;
/// Pictures are decoded ahead on other threads.
std::atomic<int> largestSide = 0;

std::optional<TextureRegion> Place(Page& page, const Texels& picture) {
  // Leaves one pixel on each side for the frame; the region begins one pixel inside the corner, so
  // it excludes it.
  const auto corner = page.Room.Take(picture.Width + 2, picture.Height + 2);
  if (!corner) return std::nullopt;
  page.Pixels->Waiting.push_back({corner->first, corner->second, picture.Framed()});
  const Vec2 topLeft{static_cast<float>(corner->first + 1), static_cast<float>(corner->second + 1)};
  const Vec2 size{static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
  // Texture rows run downward, so `Min`, the lower left corner, takes the larger V. A picture 10
  // by 6 at corner (0, 8) runs from (1, 15) to (11, 9), over 2048.
  const Rect uv{(topLeft + Vec2{0, size.Y}) / PageSide, (topLeft + Vec2{size.X, 0}) / PageSide};
  return TextureRegion{page.Pixels.get(), uv, size};
}

/// Every page begins with a white square, so plain shapes never break a batch.
Page& AddPage() {
  Page& page = pages.emplace_back();
  page.Pixels->Width = page.Pixels->Height = PageSide;
  page.Pixels->IsAtlasPage = true;
  page.Pixels->Source = "a page of small pictures";
  Texels white(4, 4);
  std::ranges::fill(white.Values, Texel::White(255));
  Place(page, white);
  return page;
}

// Regions hold plain pointers to the pages' textures, so the generation must change whenever the
// pages go.
void EmptyAtlas() {
  pages.clear();
  ++generation;
}

}  // namespace

int AtlasGeneration() {
  return generation;
}

TextureRegion AddToAtlas(const Texels& picture) {
  for (Page& page : pages) {
    if (const auto region = Place(page, picture)) return *region;
  }
  return Place(AddPage(), picture).value();
}

bool SuitsAtlas(const Texels& picture) {
  return std::max(picture.Width, picture.Height) <= LongestAtlasSide;
}

TextureRegion White(Texture* preferred) {
  // The white square is placed first on each page and covers 1 to 5 on both axes, so its middle is
  // at 3, away from its edges.
  constexpr Vec2 Middle{3.0f / PageSide, 3.0f / PageSide};
  if (preferred == nullptr || !preferred->IsAtlasPage) preferred = (pages.empty() ? AddPage() : pages[0]).Pixels.get();
  return {preferred, {Middle, Middle}};
}

TextureRegion AddAlone(Texels picture, bool repeats, std::string source) {
  Texture& texture = *loners.emplace_back(std::make_shared<Texture>());
  texture.Width = picture.Width;
  texture.Height = picture.Height;
  texture.Repeats = repeats;
  texture.Source = std::move(source);
  // Must be read before the picture is moved into the queue.
  texture.Opaque = picture.IsOpaque();
  texture.Waiting.push_back({0, 0, std::move(picture)});
  return {&texture, {{0, 1}, {1, 0}}, {static_cast<float>(texture.Width), static_cast<float>(texture.Height)}};
}

int LargestSide() {
  // The number stands alone and guards no other data, so relaxed order is enough.
  return largestSide.load(std::memory_order_relaxed);
}

void SetLargestSide(int pixels) {
  largestSide.store(pixels, std::memory_order_relaxed);
}

void Tidy() {
  if (++frame % FramesBetweenSweeps == 0) {
    // Each sweep clears the mark, and a texture still unmarked at the next one goes, roughly 180
    // to 360 frames after its last use.
    std::erase_if(loners, [](const auto& texture) { return !std::exchange(texture->UsedLately, false); });
  }
  // The pages now hold just what one frame needs. A budget below that would empty them in every frame.
  if (justEmptied) pageBudget = std::max<std::size_t>(1, pages.size());
  // If frames need 3 pages and the budget is 1, the atlas is emptied once; the next call finds 3
  // pages, raises the budget to 3 and leaves them.
  justEmptied = pages.size() > pageBudget;
  if (justEmptied) EmptyAtlas();
}

void ReleaseAll() {
  EmptyAtlas();
  loners.clear();
}

}  // namespace Crownspire::Textures
