/*
 * Builds the bonus that flies over the city, finds the one under a point, and turns a tap into a
 * reward. Create binds the glow and the picture that OnEnable, Bounds and LateUpdate read, so both
 * must be in place before the object is enabled. OnEnable wipes the state of an earlier flight. A
 * flight ends either in SetUsed, which raises the event and has the spawner remove the object, or
 * in OnDisable, which reports it as untapped.
 */
#include "game/progression/click_bonuses/click_bonus_object.h"

#include "base/log.h"
#include "engine/iso/iso_object.h"
#include "engine/iso/sprite_renderer.h"
#include "engine/kit/kit.h"
#include "game/foundation/events/event_manager.h"
#include "game/foundation/events/progression_events.h"
#include "game/foundation/scenes/data_share_system.h"
#include "game/progression/click_bonuses/click_bonus_settings.h"
#include "game/progression/click_bonuses/click_bonus_spawner.h"

namespace Crownspire::ClickBonuses {

GameObject& ClickBonusObject::Create(std::string_view sprite, std::string_view glow) {
  GameObject& object = GameObject::CreateDetached("ClickBonus");
  object.SetTag("BonusObject");
  object.AddComponent<IsoObject>().Layer = SortingLayer::Sky;
  auto& bonus = object.AddComponent<ClickBonusObject>();

  const Sprite picture = Sprite::Named(sprite);
  const Vec2 size = picture.Size();
  // Shifts the glow from the sprite's pivot to its middle. A 100 by 60 sprite with its pivot at
  // (0.5, 0) gives (0, 0.5), so an offset of (0, 30), and a glow of size 170.
  const Vec2 toMiddle = Crownspire::At::Center - picture.Pivot();
  Kit::Icon(glow, 1.7f * std::max(size.X, size.Y))
      .Offset(toMiddle.X * size.X, toMiddle.Y * size.Y)
      .Bind(bonus.glow_)
      .In(object);
  bonus.picture_ = &SpriteRenderer::Create("BonusPicture", object, picture);
  return object;
}

ClickBonusObject* ClickBonusObject::At(Vec2 point) {
  for (ClickBonusObject* bonus : GameObject::FindComponents<ClickBonusObject>()) {
    if (bonus->Bounds().Contains(point)) return bonus;
  }
  return nullptr;
}

Rect ClickBonusObject::Bounds() const {
  return picture_->Bounds();
}

void ClickBonusObject::OnEnable() {
  bonus_.reset();
  CanPick = true;
  used_ = false;
  glow_->Transform().Scale = {1, 1};
  glowTween_ = Tween::Scale(glow_->Object(), 1.1f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void ClickBonusObject::OnDisable() {
  glowTween_.Kill();
  // A tapped bonus is disabled too, and used_ keeps it from being reported as missed. The spawner
  // may already be gone when the scene goes down.
  if (const Ref<ClickBonusSpawner> spawner = ClickBonusSpawner::Instance(); spawner && !used_)
    spawner->ClickBonusNotUsed();
}

void ClickBonusObject::LateUpdate() {
  // The spawner fades only the picture.
  glow_->SetColor(Color::Hex(0xfff2a8, picture_->GetColor().A));
}

void ClickBonusObject::SetUsed() {
  // CanPick is tested first, so a refused tap leaves used_ false and a later tap can still count.
  if (!CanPick || std::exchange(used_, true)) return;
  if (!bonus_) {
    bonus_ = ClickBonusSettings::Shipped().GetRandomBonus(Utils::DataShareSystem::Instance()->CurrentLocationName());
  }
  Log::Info("{}", bonus_->Describe("used"));
  // The event carries bare pointers and its listeners measure the picture, so it must come before
  // KillObject.
  Utils::TriggerEvent(Events::ClickBonusUsedEvent{bonus_.get(), &Object()});
  ClickBonusSpawner::Instance()->KillObject();
}

}  // namespace Crownspire::ClickBonuses
