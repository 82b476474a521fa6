#pragma once

namespace Crownspire {

/// What the game may know of the program that runs it.
struct Application {
  /// The designers' mode: ads reward at once, analytics are off and saves are indented. Players never have it.
  bool IsEditor = false;
  int TargetFrameRate = 60;
  /// The main loop ends after the frame in which this was set.
  bool QuitRequested = false;

  /// Starts afresh with each `Runtime`.
  static Application& Get();
};

}  // namespace Crownspire
