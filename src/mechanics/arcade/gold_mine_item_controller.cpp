/*
 * Shoots the hook along its own direction and reels it in again. A touch reaches MoveHook through
 * Launch. The hook goes out until it meets something or leaves its bounds, then comes back at a
 * speed set by the catch, and Land scores and lets it swing again.
 */
#include "mechanics/arcade/gold_mine_item_controller.h"

#include "engine/physics/physics.h"

namespace fb {

namespace {

constexpr int kHeaviest = 5;

float PullMultiplier(const WinPosCheck* prize) {
  constexpr float kEmpty = 1.5f;
  constexpr float kByWeight[kHeaviest] = {1, 0.9f, 0.9f, 0.85f, 0.7f};
  if (!prize) return kEmpty;
  // Weight 5 gives 0.7 and weight 1 gives 1, as does a weight above 5. An empty hook is the
  // fastest, at 1.5.
  return prize->posId >= 1 && prize->posId <= kHeaviest ? kByWeight[prize->posId - 1] : 1;
}

}  // namespace

void GoldMineItemController::Validate(Checker& check) const {
  SwingingHookItem::Validate(check);
  check.Set(checkLayer);
  check.Positive(hookBaseSpeed);
  // Strike uses the pose as an index into the clips.
  check.AtLeast(clips, 3);
}

void GoldMineItemController::Start() {
  SwingingHookItem::Start();
  originPos = hook->position();
  lineEffect->points = {originPos, originPos};
  lineEffect->object().Hide();
  Strike(kIdle);
}

Routine GoldMineItemController::MoveHook() {
  Strike(kThrowing);
  moveSource.Play(*this, moveSFX);
  lineEffect->object().Show();

  Ref<WinPosCheck> prize;
  for (bool goingOut = true; goingOut;) {
    Reel(-1);
    auto* met = physics().Touching(*hookCollider, checkLayer).OnFirst<WinPosCheck>();
    if (met) prize = Grab(*met);
    // Tests what was met and not the prize, since an obstacle gives no prize but still turns the
    // hook back.
    goingOut = !met && !OutOfBounds();
    co_await NextFrame();
  }

  Strike(kPulling);
  // Relies on the hook pointing down, which the base class checks, so that going back raises it to
  // its start.
  while (hook->position().y < originPos.y) {
    Reel(PullMultiplier(prize));
    co_await NextFrame();
  }
  Land(prize);
}

void GoldMineItemController::Reel(float multiplier) {
  hook->MoveBy(hook->up() * deltaTime() * hookBaseSpeed * multiplier);
  lineEffect->points[1] = hook->position();
}

bool GoldMineItemController::OutOfBounds() const {
  const Vec2 at = hook->position();
  return at.x < hookXMoveLimit.x || at.x > hookXMoveLimit.y || at.y < hookYMoveLimit.x;
}

WinPosCheck* GoldMineItemController::Grab(WinPosCheck& met) {
  met.AddStep();
  if (met.posId == 0) return nullptr;
  if (met.posId <= kHeaviest) met.object().SetParent(*hook);
  return &met;
}

void GoldMineItemController::Land(WinPosCheck* prize) {
  moveSource.Stop();
  hook->SetPosition(originPos);
  lineEffect->object().Hide();
  Strike(kIdle);  // before the score, or it would cut off the clip of the win
  if (prize) {
    prize->object().Hide();
    Score();
  }
  // After the win the swing has been killed and must not resume.
  if (!isCheck) ResumeSwing();
}

}  // namespace fb
