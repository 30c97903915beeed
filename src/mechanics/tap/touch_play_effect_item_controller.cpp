/*
 * The tap that reaches `numNeed` only starts `effect`; the win waits for its completion callback,
 * which is why `Validate` insists on a kind that completes.
 */
#include "mechanics/tap/touch_play_effect_item_controller.h"

namespace fb {

void TouchPlayEffectItemController::OnStartTouchItem(Vec2 pos) {
  if (++curNum >= numNeed) {
    effect->Play(WhileAlive([this] {
      isCheck = true;
      CheckWin();
    }));
  }
  TappedItem::OnStartTouchItem(pos);
}

void TouchPlayEffectItemController::Validate(Checker& check) const {
  check.That(!effect || effect->Completes(), effect, "must be of a kind that completes");
}

}  // namespace fb
