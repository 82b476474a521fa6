#pragma once

#include "engine/ui/node.h"
#include "game/foundation/persistent_singleton.h"

namespace Crownspire::Events {
struct NewWonderEvent;
}

namespace Crownspire::UI {

/// The popup that presents a wonder's card.
Node WonderReceivedPopup();

/// Queues that popup for each card that is granted.
class WonderPopupObserver : public Utils::PersistentSingleton<WonderPopupObserver> {
  void OnEnable() override;
  void OnNewWonder(const Events::NewWonderEvent& event);
};

}  // namespace Crownspire::UI
