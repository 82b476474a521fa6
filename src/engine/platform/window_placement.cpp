/*
 * Works out where the game's window opens, and keeps that rectangle in a small JSON file between
 * runs. Choose settles the size first, then shrinks it to the usable desktop, and only then places
 * it, since centring and clamping need the final size. Read and Write use the same four keys, and
 * a file that can't be used simply leaves Choose without a remembered placement.
 */
#include "engine/platform/window_placement.h"

#include <algorithm>
#include <system_error>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace Crownspire {
namespace {

/// What a title bar and the frame around the window take. The frame's exact size is known only once it is shown.
constexpr int TitleBarRoom = 64;

int WidthFor(int height) {
  return height * 9 / 16;
}

/// The sprites are drawn for heights of 960 and 1920, so round sizes come first.
int HeightFor(const DesktopBox& usable) {
  // The width caps the height too, as the window is 9 wide to 16 high. A desktop of 1920 by 1080
  // leaves 1016, so 960 is taken, with a width of 540.
  const int room = std::min(usable.Height - TitleBarRoom, usable.Width * 16 / 9);
  for (const int height : {1920, 1600, 1280, 960}) {
    if (height <= room) return height;
  }
  // Rounding down to a multiple of 16 makes WidthFor exact: a room of 636 gives 624, and a width
  // of 351.
  return std::max(room / 16 * 16, WindowPlacement::SmallestHeight);
}

}  // namespace

WindowPlacement WindowPlacement::Choose(const std::optional<WindowPlacement>& remembered, int askedWidth,
                                        int askedHeight, const DesktopBox& usable) {
  WindowPlacement placement;
  if (askedWidth > 0 && askedHeight > 0) {
    placement.Width = askedWidth;
    placement.Height = askedHeight;
  } else if (remembered && remembered->Width > 0 && remembered->Height > 0) {
    placement.Width = remembered->Width;
    placement.Height = remembered->Height;
  } else {
    placement.Height = HeightFor(usable);
    placement.Width = WidthFor(placement.Height);
  }

  // Shrunk in both directions alike, so that a portrait window stays one.
  const int roomWidth = std::max(usable.Width, 1);
  const int roomHeight = std::max(usable.Height - TitleBarRoom, 1);
  if (placement.Width > roomWidth || placement.Height > roomHeight) {
    // The tighter direction sets the scale: 1080 by 1920 with 960 points of height to spare
    // becomes 540 by 960.
    const double scale =
        std::min(static_cast<double>(roomWidth) / placement.Width, static_cast<double>(roomHeight) / placement.Height);
    placement.Width = std::max(1, static_cast<int>(placement.Width * scale));
    placement.Height = std::max(1, static_cast<int>(placement.Height * scale));
  }

  const int outerHeight = placement.Height + TitleBarRoom;
  if (remembered) {
    placement.X = remembered->X;
    placement.Y = remembered->Y;
  } else {
    placement.X = usable.X + (usable.Width - placement.Width) / 2;
    placement.Y = usable.Y + (usable.Height - outerHeight) / 2;
  }
  // std::clamp needs an upper bound that isn't below the lower one, hence the inner max for a
  // frame that doesn't fit. The top left corner then wins.
  placement.X = std::clamp(placement.X, usable.X, std::max(usable.X, usable.X + usable.Width - placement.Width));
  placement.Y = std::clamp(placement.Y, usable.Y, std::max(usable.Y, usable.Y + usable.Height - outerHeight));
  return placement;
}

std::optional<WindowPlacement> WindowPlacement::Read(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  const std::optional<Json> json = text ? Json::TryParse(*text, path) : std::nullopt;
  if (!json) return std::nullopt;
  try {
    return WindowPlacement{(*json)["x"].AsInt(), (*json)["y"].AsInt(), (*json)["width"].AsInt(),
                           (*json)["height"].AsInt()};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void WindowPlacement::Write(const std::string& path) const {
  const Json json = Json::Object({{"x", X}, {"y", Y}, {"width", Width}, {"height", Height}});
  try {
    Files::Write(path, json.Dump(2) + "\n");
  } catch (const std::system_error& error) {
    Log::Warning("Can't keep the window's place: {}", error.what());
  }
}

}  // namespace Crownspire
