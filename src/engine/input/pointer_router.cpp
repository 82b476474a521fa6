/*
 * Follows one pointer from `Down` to `Up`. A press goes to the nearest press handler above the
 * touched object; once the pointer has wandered far enough, a drag handler may take over, and the
 * press is then released without a click. `Follow` does this tracking, from `Hold` in each frame
 * and a last time from `Up`. The gestures of `Touch` are announced alongside, whatever the objects
 * do.
 */
#include "engine/input/pointer_router.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace Crownspire {
namespace {

/// How far a finger may wander, in canvas units, and still tap or click.
constexpr float DragThreshold = 24;

template <class Handler>
std::vector<Handler*> HandlersOf(const GameObject* object) {
  std::vector<Handler*> handlers;
  if (object == nullptr) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler != nullptr && component->IsEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

// The argument reaches the handlers as one shared object, so a `CancelDrag` set by any of them is
// seen by the caller. A null object has no handlers, which lets callers pass an empty reference.
template <class Handler, class Argument, class Parameter>
void Send(const GameObject* object, void (Handler::*hook)(Parameter), Argument&& argument) {
  for (Handler* handler : HandlersOf<Handler>(object)) {
    Log::Guarded("an input handler", [&] { (handler->*hook)(argument); });
  }
}

template <class Handler, class Accepts>
GameObject* Nearest(GameObject* object, Accepts accepts) {
  while (object != nullptr && std::ranges::none_of(HandlersOf<Handler>(object), accepts)) object = object->Parent();
  return object;
}

template <class Handler>
GameObject* Nearest(GameObject* object) {
  return Nearest<Handler>(object, [](const Handler*) { return true; });
}

void Announce(const Signal<const Finger&>& gesture, const Finger& finger) {
  Log::Guarded("a gesture handler", [&] { gesture.Emit(finger); });
}

}  // namespace

void PointerRouter::Down(Vec2 position) {
  // A second press without a release in between first ends the earlier one where it was last seen.
  if (down_) Up(finger_.Position);
  touched_ = Canvas::HitTest(position);
  const auto overUi = static_cast<bool>(touched_);
  finger_ = {.Position = position, .StartPosition = position, .IsOverUi = overUi, .StartedOverUi = overUi};
  followedPosition_ = position;
  recentDelta_ = {};
  down_ = true;
  wandered_ = false;
  selected_ = pressed_ = Nearest<PressHandler>(touched_.Get());
  Send(pressed_.Get(), &PressHandler::OnPointerDown, Event());
  Announce(Touch::Get().FingerDown, finger_);
}

void PointerRouter::Up(Vec2 position) {
  if (!down_) return;
  finger_.Position = position;
  // Comes before the drag's end, so that a movement posted together with the release still counts:
  // it can move a drag, or start one and so prevent the click.
  Follow();
  down_ = false;
  EndDrag();

  const Ref<GameObject> pressed = pressed_;
  // Decided before `Release`, which empties `pressed_` and runs handlers that may change what lies
  // under the pointer. A click needs the release to lead to the same object as the press.
  const bool clicks = pressed && pressed == Nearest<PressHandler>(Canvas::HitTest(position));
  Release();
  if (clicks) Send(pressed.Get(), &PressHandler::OnPointerClick, Event());
  Announce(Touch::Get().FingerUp, finger_);
  // The age grows in `Hold` alone, so a press and release within one `Dispatch` has age 0 and can
  // be a tap.
  if (!wandered_ && finger_.Age <= Touch::TapThreshold) Announce(Touch::Get().FingerTap, finger_);
}

void PointerRouter::Wheel(Vec2 position, float steps) {
  if (!down_) Send(Nearest<DragHandler>(Canvas::HitTest(position)), &DragHandler::OnWheel, steps);
}

void PointerRouter::Hold() {
  if (!down_) return;
  finger_.Age += Time::DeltaTime();
  Follow();
  Announce(Touch::Get().FingerHeld, finger_);
}

void PointerRouter::Follow() {
  // Moves only store a position, so several in one frame add up to a single delta here.
  finger_.Delta = finger_.Position - std::exchange(followedPosition_, finger_.Position);
  finger_.IsOverUi = Canvas::HitTest(finger_.Position) != nullptr;
  // A mouse often rests for a frame just before its button is let go; a flick must survive that.
  recentDelta_ = finger_.Delta == Vec2{} ? recentDelta_ * 0.5f : finger_.Delta;
  // The straight distance counts: 18 across and 18 up make about 25.5, which is over 24 and starts
  // a drag. Exactly 24 doesn't.
  if (!wandered_ && finger_.SwipeDelta().Length() > DragThreshold) BeginDrag();
  if (!dragged_ || finger_.Delta == Vec2{}) return;

  PointerEvent event = Event();
  if (dragged_->IsActiveInTree()) Send(dragged_.Get(), &DragHandler::OnDrag, event);
  // `wandered_` stays set, so a canceled drag can't begin anew before the next press.
  if (event.CancelDrag) EndDrag();
}

void PointerRouter::BeginDrag() {
  // Set even if nothing accepts the drag. The gesture is then no longer a tap, but the press is
  // kept and may still click.
  wandered_ = true;
  const bool horizontal = std::abs(finger_.SwipeDelta().X) > std::abs(finger_.SwipeDelta().Y);
  dragged_ = Nearest<DragHandler>(
      touched_.Get(), [horizontal](const DragHandler* handler) { return handler->AcceptsDrag(horizontal); });
  if (!dragged_) return;
  Release();
  Send(dragged_.Get(), &DragHandler::OnBeginDrag, Event());
}

void PointerRouter::EndDrag() {
  PointerEvent event = Event();
  event.Delta = recentDelta_;
  // The reference is cleared before the handlers run, so that the drag's end is told once.
  Send(std::exchange(dragged_, nullptr).Get(), &DragHandler::OnEndDrag, event);
}

void PointerRouter::Release() {
  Send(std::exchange(pressed_, nullptr).Get(), &PressHandler::OnPointerUp, Event());
}

}  // namespace Crownspire
