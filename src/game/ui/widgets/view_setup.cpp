#include "game/ui/widgets/view_setup.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/kit/kit.h"
#include "game/foundation/scenes/variant_loader.h"

namespace Crownspire::UI {

void LoadingBackground::Layout(Node root) {
  constexpr char Picture[] = "ui/menu_background";
  if (!Sprite::Find(Picture)) {
    const std::string bundle = "sprites." + Utils::VariantLoader::GetSuitableVariant();
    Log::Guarded(bundle, [&] { Sprite::UseBundle(Files::AssetFolder() + "/" + bundle); });
  }
  root.Stretch().Add({Kit::Backdrop(Picture)});
}

void ReleaseDeleter::Awake() {
  for (const Ref<GameObject>& object : objectsToDelete_) object->SetActive(false);
}

}  // namespace Crownspire::UI
