/*
 * Runs a firing routine for as long as the touch flag is set, and clears that flag on release or
 * once play stops.
 */
#include "mechanics/shooting/shooting_gun_controller.h"

#include "runtime/input_controller.h"

namespace fb {

void ShootingGunController::OnStartTouchItem(Vec2 pos) {
  GunItem::OnStartTouchItem(pos);
  isTouch = true;
  // A routine still waiting from the last press is kept, so quick taps can't fire sooner than
  // timeBetweenBullet.
  if (!spawnBullet.running()) spawnBullet = StartRoutine(ThrowKnifeIE());
  PlayEffect(holdEffect);
  holdSource.Play(*this, holdSFX, true);
}

void ShootingGunController::OnEndTouchItem() {
  GunItem::OnEndTouchItem();
  LetGo();
}

void ShootingGunController::Update() {
  if (isTouch && !InputController::Ins->IsPlaying()) LetGo();  // no release will come
}

Routine ShootingGunController::ThrowKnifeIE() {
  while (isTouch) {
    FireFrom(*bulletStartPos);
    PlaySound(startSFX);
    co_await Seconds(timeBetweenBullet);
  }
}

void ShootingGunController::LetGo() {
  isTouch = false;
  StopEffect(holdEffect);
  holdSource.Stop();
}

}  // namespace fb
