/*
 * Enlarges the city's picture at the start and later tweens it back towards its own size, by a
 * share that grows with the tower.
 */
#include "game/tower/view/tower_background.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "game/economy/cities/locations_list.h"

namespace Crownspire::Tower {

void TowerBackground::Init(const Locations::LocationInfo& location) {
  GetComponent<Image>()->SetSprite(Sprite::Named(location.TowerBackground));
  startScale_ = Transform().Scale.X;
  Transform().Scale = Transform().Scale * (1 + GameScale);
}

void TowerBackground::ZoomOut(int towerHeight, float time, Ease ease) {
  // With the default fields, 15 blocks give 0.5 and so 1.3 times the size.
  const float share = std::min(static_cast<float>(towerHeight) / static_cast<float>(BlocksToFullScale), 1.0f);
  zoom_.Kill();
  zoom_ = Tween::Scale(Object(), startScale_ * (1 + GameScale - share * GameScale), time).SetEase(ease);
}

}  // namespace Crownspire::Tower
