/*
 * Lays out the loading screen's background, decodes its pictures ahead, and deactivates a given
 * list of objects. DecodeAhead and Layout both open the sprites first, so either may run before
 * the other.
 */
#include "game/ui/widgets/view_setup.h"

#include "base/log.h"
#include "engine/kit/kit.h"
#include "engine/render/display.h"
#include "engine/render/read_ahead.h"
#include "game/foundation/scenes/variant_loader.h"

namespace Crownspire::UI {
namespace {

constexpr char Picture[] = "ui/menu_background";

void OpenSprites() {
  // Once the picture can be found, later calls end here.
  if (Sprite::Find(Picture)) return;
  const std::string variant = Utils::VariantLoader::GetSuitableVariant();
  Log::Guarded("sprites." + variant, [&] { Utils::VariantLoader::UseSprites(variant); });
}

}  // namespace

void LoadingBackground::DecodeAhead() {
  OpenSprites();
  // The logo stands on the loading screen.
  const Vec2 screen = Display::PixelSize();
  Crownspire::DecodeAhead(Sprite::Find(Picture), screen);
  // Canvas units become pixels: on a screen twice the canvas's height, 520 turns into 1040.
  Crownspire::DecodeAhead(Sprite::Find("ui/logo"), Vec2{LogoSize, LogoSize} * (screen.Y / CanvasSize.Y));
}

void LoadingBackground::Layout(Node root) {
  OpenSprites();
  root.Stretch().Add({Kit::Backdrop(Picture)});
}

void ReleaseDeleter::Awake() {
  for (const Ref<GameObject>& object : objectsToDelete_) object->SetActive(false);
}

}  // namespace Crownspire::UI
