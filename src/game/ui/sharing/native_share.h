#pragma once

#include <string>

#include "engine/input/touch.h"
#include "engine/render/bitmap.h"

namespace Crownspire::UI {

/// What a desktop has in place of a phone's share sheet.
struct NativeShare {
  static constexpr char ScreenshotName[] = "screenshot.png";

  /// Copies the text to the clipboard, and shows the picture and where its file is.
  static void Share(const std::string& shareText, const std::string& imagePath, Bitmap picture);
};

struct TouchExtension {
  /// Whether the finger's swipe points more to the right than up or down.
  static bool IsToRight(const Finger& finger) { return finger.SwipeDelta().X > std::abs(finger.SwipeDelta().Y); }
};

}  // namespace Crownspire::UI
