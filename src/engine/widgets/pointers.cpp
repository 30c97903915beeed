/*
 * Turns touches into press, click and drag messages. When a finger comes down, Dispatch finds the
 * topmost target and climbs from it to the nearest press handler and the nearest drag handler,
 * which the finger's record then keeps. Later phases go to those two, wherever the finger is by
 * then.
 */
#include "engine/widgets/pointers.h"

#include "engine/render/mask.h"
#include "engine/scene/input.h"
#include "engine/widgets/scroll_view.h"

namespace fb {
namespace {

constexpr float kDragThreshold = 14 / kCanvasPerWorld;

// One ancestor is enough: a group that does not block, or a mask whose rectangle misses the point,
// opens everything below it.
bool LetsThrough(const Object& object, Vec2 world) {
  const CanvasGroup* group = object.Get<CanvasGroup>();
  if ((group && !group->blocksPointer) || (object.Get<RectMask>() && !object.Contains(world))) return true;
  return object.parent() && LetsThrough(*object.parent(), world);
}

// Searches later siblings first and children before their parent. A child can be hit outside its
// parent's rectangle.
Object* TopmostAt(Object& object, Vec2 world) {
  if (!object.active()) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (Object* found = TopmostAt(**child, world)) return found;
  }
  return object.pointerTarget && object.Contains(world) && !LetsThrough(object, world) ? &object : nullptr;
}

/// The nearest object from `target` up that has such a handler.
template <class Handler>
Object* Receiver(Object* target) {
  while (target && !target->Get<Handler>()) target = target->parent();
  return target;
}

/// A gesture's end reaches even a handler that has been hidden since, so that none is left pressed.
enum class Reach { Active, HiddenToo };

template <class Handler>
void Send(Object* receiver, void (Handler::*message)(const PointerEvent&), const PointerEvent& event,
          Reach reach = Reach::Active) {
  // The list is asked for again on each round, since a handler may change it.
  for (size_t i = 0; receiver && i < receiver->components().size(); ++i) {
    Component* component = receiver->components()[i].get();
    Handler* handler = dynamic_cast<Handler*>(component);
    if (handler && (component->active() || reach == Reach::HiddenToo)) (handler->*message)(event);
  }
}

bool Covers(const Object* target) { return target && !target->Get<ScrollView>(); }

}  // namespace

Object* Pointers::TargetAt(Vec2 screen) const {
  return TopmostAt(scene_.root(), scene_.view().ScreenToWorld(screen));
}

bool Pointers::CoversGame(Vec2 screen) const { return Covers(TargetAt(screen)); }

void Pointers::Dispatch() {
  Input& input = scene_.input();
  for (const Touch& touch : input.allTouches()) {
    // Makes the record for a new finger; a later press with the same id overwrites it.
    Finger& finger = fingers_[touch.fingerId];
    const Vec2 position = scene_.view().ScreenToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
      Object* target = TargetAt(touch.position);
      if (Covers(target)) input.KeepFromGame(touch.fingerId);
      finger = {position, scene_.time().realNow, Receiver<PressHandler>(target),
                Receiver<DragHandler>(target)};
    }
    const PointerEvent event{touch.fingerId, position, finger.pressedAt};
    if (touch.phase == TouchPhase::Began) {
      Send(finger.pressed, &PressHandler::OnPointerDown, event);
    } else if (touch.phase == TouchPhase::Moved) {
      Move(finger, event);
    } else if (touch.phase != TouchPhase::Stationary) {
      // The order is up, click, end of drag. A cancelled touch gets no click.
      Send(finger.pressed, &PressHandler::OnPointerUp, event, Reach::HiddenToo);
      if (touch.phase == TouchPhase::Ended &&
          Receiver<PressHandler>(TargetAt(touch.position)) == finger.pressed) {
        // `pressed` is null once a drag has taken the press away, and Send ignores a null
        // receiver.
        Send(finger.pressed, &PressHandler::OnPointerClick, event);
      }
      if (finger.dragging) Send(finger.dragged, &DragHandler::OnEndDrag, event, Reach::HiddenToo);
    }
  }
}

void Pointers::Move(Finger& finger, const PointerEvent& event) {
  if (!finger.dragged) return;
  if (!finger.dragging) {
    if (distance(event.position, finger.start) < kDragThreshold) return;
    finger.dragging = true;
    // A button inside a scroll view is released without a click here. An object that handles both,
    // such as a slider, keeps its press.
    if (finger.pressed != finger.dragged) {
      Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, event, Reach::HiddenToo);
    }
    Send(finger.dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(finger.dragged, &DragHandler::OnDrag, event);
}

}  // namespace fb
