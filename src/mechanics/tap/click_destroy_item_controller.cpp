/*
 * Passes a touch to the target under it and throws bursts while the finger stays down. Only the
 * touch calls AddStep; drags share just the burst's place and timer.
 */
#include "mechanics/tap/click_destroy_item_controller.h"

#include "engine/physics/physics.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {
namespace {

constexpr float kTrailStep = 40 / kCanvasPerWorld;  // between bursts along a slide
constexpr float kHoldEvery = 0.25f;                 // seconds between bursts under a still finger

}  // namespace

void ClickDestroyItemController::OnStartTouchItem(Vec2 pos) {
  if (auto* target = physics().AtPoint(pos, layerMask).OnFirst<WinPosCheck>()) target->AddStep();
  BurstAt(pos);
  lastBurst = pos;
  sinceBurst = 0;
  BurstingItem::OnStartTouchItem(pos);
}

void ClickDestroyItemController::OnDragItem(Vec2 pos) {
  sinceBurst += deltaTime();
  // Either limit is enough for a burst: at 0.016 seconds a call, a still finger gets one on the
  // 16th call.
  if (distance(pos, lastBurst) < kTrailStep && sinceBurst < kHoldEvery) return;
  BurstAt(pos);
  lastBurst = pos;
  sinceBurst = 0;
}

void ClickDestroyItemController::Validate(Checker& check) const {
  BurstingItem::Validate(check);
  check.Set(layerMask);
}

}  // namespace fb
