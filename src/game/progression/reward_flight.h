#pragma once

namespace Crownspire {

class Component;

/// Flies one gem for every five of a claimed reward from its icon to the balance.
void FlyRewardGems(int reward, const Component& icon);

}  // namespace Crownspire
