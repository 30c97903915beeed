#include "mechanics/rotate/slide_sort_item_controller.h"

#include "services/vibrate_manager.h"

namespace fb {
namespace {

constexpr float kLeastMove = 0.01f;  // world units

}  // namespace

void SlideSortItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  prePos = pos;
}

void SlideSortItemController::OnDragItem(Vec2 pos) {
  // A slow finger moves less than the least move in each frame; its moves add up until they count.
  const Vec2 move = pos - prePos;
  if (length(move) <= kLeastMove) return;
  prePos = pos;
  float& offset = Along(curOffset, rotateWay);
  offset -= Along(move, rotateWay) * rotateSpeed * deltaTime();
  if (offset < 0 || offset > 1) offset -= std::floor(offset);
  ShowAt(curOffset);
}

void SlideSortItemController::OnEndTouchItem() {
  isCheck = distance(curOffset, winOffset) < winExtraCheck;
  if (isCheck) {
    Vibrate();
    Along(curOffset, rotateWay) = Along(winOffset, rotateWay);  // or the next drag would start with a jump
    ShowAt(winOffset);
  }
  BaseItemController::OnEndTouchItem();
}

void SlideSortItemController::Validate(Checker& check) const {
  check.That(tiling.x > 0 && tiling.y > 0, tiling, "must be above 0");
  check.That(rotateSpeed != 0, rotateSpeed, "must not be 0");
  check.Positive(winExtraCheck);
}

void SlideSortItemController::Start() {
  curOffset = startOffset;
  ShowAt(curOffset);
}

}  // namespace fb
