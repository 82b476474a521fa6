#pragma once

#include <optional>
#include <string>

namespace Crownspire {

/// A rectangle on the desktop, in its points, with y down.
struct DesktopBox {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
};

/// Where the window opens: its frame's corner, where the window manager puts it, and the size of what it shows.
struct WindowPlacement {
  /// Below this, the canvas's words can't be read.
  static constexpr int SmallestHeight = 320;

  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  /// The size asked for, else the one remembered, else one that fits the desktop; shrunk to fit the usable part of the
  /// screen in the same shape, with room for a title bar. It opens where it was, moved onto the screen, or else in the
  /// middle.
  static WindowPlacement Choose(const std::optional<WindowPlacement>& remembered, int askedWidth, int askedHeight,
                                const DesktopBox& usable);

  /// None when the file is missing or damaged.
  static std::optional<WindowPlacement> Read(const std::string& path);
  /// A failure is logged: the next launch then opens where it would have the first time.
  void Write(const std::string& path) const;
};

}  // namespace Crownspire
