#include "mechanics/drag_pull/tugged_item.h"

namespace fb {

void TuggedItem::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  startTouchPos = pos;
  fromTarget_ = pos - moveTarget->object().position();
}

float TuggedItem::Tug(Vec2 finger) {
  moveTarget->object().SetPosition(finger - fromTarget_);
  moveTarget->Halt();  // the joints would wind up its speed for as long as it is held
  return distance(finger, startTouchPos);
}

}  // namespace fb
