#pragma once

namespace Crownspire::UI {

/// The canvas units at the bottom of the screen that the banner ad covers; 0 without one.
float BannerRoom();

}  // namespace Crownspire::UI
