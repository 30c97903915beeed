#include "runtime/input_controller.h"

#include <algorithm>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "engine/widgets/pointers.h"

namespace fb {

void InputController::SetIsPlaying(bool value) {
  isPlaying = value;
  if (value) return;
  // The slots are emptied first: an item may switch input off again, or be touched anew, as it lets go.
  std::vector<Ref<BaseItemController>> held = std::exchange(curItem, {});
  for (size_t i = 0; i < held.size(); ++i) {
    const bool first = std::ranges::none_of(held.begin(), held.begin() + i,
                                            [&](BaseItemController* other) { return other == held[i]; });
    if (held[i] && first) held[i]->OnCancelTouchItem();  // one may have destroyed another meanwhile
  }
}

void InputController::CancelTouch(int finger) {
  if (finger >= std::ssize(curItem)) return;
  BaseItemController* item = std::exchange(curItem[finger], nullptr);
  if (item && std::ranges::count(curItem, item) == 0) item->OnCancelTouchItem();
}

bool InputController::CheckUI(Vec2 pos) const { return scene().pointers().CoversGame(pos); }

void InputController::OnTouchAction(TouchState state, int itemId, Vec2 worldPos) {
  if (itemId >= std::ssize(curItem)) curItem.resize(itemId + 1);
  finger_ = itemId;
  if (state == TouchState::Start) {
    Choice choice = Choose(worldPos);
    curItem[itemId] = choice.item;
    for (BaseItemController* other : choice.passed) {
      if (other->started()) other->OnTouchGivenAway();
    }
  }
  BaseItemController* item = curItem[itemId];
  if (!item) return;
  switch (state) {
    case TouchState::Start:
      return item->OnStartTouchItem(worldPos);
    case TouchState::Drag:
      return item->OnDragItem(worldPos);
    case TouchState::End:
      curItem[itemId] = nullptr;
      return item->OnEndTouchItem();
  }
}

BaseItemController* InputController::ItemAt(Vec2 worldPos) const { return Choose(worldPos).item; }

InputController::Choice InputController::Choose(Vec2 worldPos) const {
  // The collider drawn last wins, but one whose item gives way only where nothing else is hit. A collider
  // with no item of its own or its parent's still blocks what lies beneath it.
  Choice choice;
  bool found = false, givesWay = false;
  int index = 0;
  for (Collider* hit : physics().AtPoint(worldPos, itemMask)) {
    const Object& object = hit->object();
    BaseItemController* item = object.Get<BaseItemController>();
    if (!item) item = object.parent()->Get<BaseItemController>();
    const bool gives = item && item->GivesWay();
    if (gives) choice.passed.push_back(item);
    if (found && (gives != givesWay ? gives : object.siblingIndex() <= index)) continue;
    found = true;
    givesWay = gives;
    index = object.siblingIndex();
    choice.item = item;
  }
  if (choice.item && !choice.item->started())
    choice.item = nullptr;  // another finger may have shown it just now
  std::erase(choice.passed, choice.item);
  return choice;
}

void InputController::EarlyUpdate() {
  for (const Touch& touch : scene().input().touches()) {
    if (!isPlaying) return;
    const Vec2 point = scene().view().ScreenToWorld(touch.position);
    if (touch.phase == TouchPhase::Began) {
      OnTouchAction(TouchState::Start, touch.fingerId, point);
    } else if (touch.phase == TouchPhase::Ended) {
      OnTouchAction(TouchState::End, touch.fingerId, point);
    } else if (touch.phase == TouchPhase::Canceled) {
      CancelTouch(touch.fingerId);
    } else if (!CheckUI(touch.position)) {
      OnTouchAction(TouchState::Drag, touch.fingerId, point);
    }
  }
}

}  // namespace fb
