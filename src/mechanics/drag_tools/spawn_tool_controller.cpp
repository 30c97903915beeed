/*
 * Scrubs spots: each mark compares the colliders that it covers with those of the mark before, and
 * gives a pass to the new ones only. The touch turns the tool and starts its effects and sound;
 * the release reports or goes home, then stops them.
 */
#include "mechanics/drag_tools/spawn_tool_controller.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "runtime/win_positions/slot_positions.h"

namespace fb {

void SpawnToolController::OnStartTouchItem(Vec2 pos) {
  if (isMoveWithHand) object().SetPosition(pos);
  CleanTool::OnStartTouchItem(pos);
  TurnTo(rightRotate);
  PlayEffect(onTouchEffect);
  holdAS.Play(*this, holdSFX);
  if (isScale) ScaleTo(touchScale);
}

void SpawnToolController::Start() {
  CleanTool::Start();
  object().SetScale(normalScale);
}

void SpawnToolController::OnMarkLaid(Vec2 mark) {
  const Hits covered = colliderType == ColliderType::Box
                           ? physics().InBox(mark, checkRange, checkLayerMask)
                           : physics().InCircle(mark, checkRange.x, checkLayerMask);
  for (Collider* hit : covered) {
    CleanWinPosCheck* spot = hit->Get<CleanWinPosCheck>();
    // A spot that stays covered gets no second pass: covered at marks 1 and 2, left at 3 and
    // covered again at 4, it gets passes at 1 and 4.
    if (!spot || std::ranges::count(preTouchColliders, hit) > 0) continue;
    PlayEffect(onCheckEffect);
    if (spot->AddCheckTime()) CountTarget();
  }
  // Replaced and not added to, so that one mark away from a spot is enough to make it count again.
  preTouchColliders.assign(covered.begin(), covered.end());
}

void SpawnToolController::OnReleased() {
  StopEffect(onTouchEffect);
  if (isCheck) {
    if (despawnItemOnClear) cleanItemPool->RecycleOneItem(spawnItemId);
    cleanItemManager->OnItemCheck();
  } else {
    ReturnHome(0.3f);
  }
  holdAS.Stop();
  StopEffect(onHoldEffect);
  if (isScale) ScaleTo(normalScale);
}

}  // namespace fb
