/*
 * Taps step through the pictures in a ring, and each recomputes `isCheck`, so a tap beyond the
 * winning picture takes the solution back.
 */
#include "mechanics/tap/touch_change_number_controller.h"

namespace fb {

void TouchChangeNumberController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  // With 4 pictures, index 3 is followed by 0.
  curNumber = (curNumber + 1) % numberSprite.size();
  numberImage->sprite = numberSprite[curNumber];
  numberImage->SetNativeSize();
  isCheck = curNumber == winNumber;
}

void TouchChangeNumberController::Validate(Checker& check) const {
  check.NotEmpty(numberSprite);
  check.That(startNumber >= 0, startNumber, "must not be negative");
  check.That(winNumber >= 0 && winNumber < std::ssize(numberSprite), winNumber,
             "must be one of the pictures");
}

void TouchChangeNumberController::Start() {
  // `isCheck` is not computed here, so starting on the winning picture does not set it.
  curNumber = std::min<int>(startNumber, numberSprite.size() - 1);
  numberImage->sprite = numberSprite[curNumber];
}

}  // namespace fb
