/*
 * Gives level items their default answers to touch and loss, which reach the game manager only
 * while there is one.
 */
#include "runtime/base_item_controller.h"

#include "engine/physics/collider.h"
#include "runtime/game_manager.h"

namespace fb {

void BaseItemController::SetTouchable(bool touchable) {
  // Without a collider the call does nothing.
  if (Collider* own = Get<Collider>()) own->SetEnabled(touchable);
}

void BaseItemController::OnStartTouchItem(Vec2) {
  PlaySound(startTouchSFX);
  if (startTouchVibrate) Vibrate();
  if (!isFake && GameManager::Ins) GameManager::Ins->StartLevel();
}

void BaseItemController::OnEndTouchItem() { CheckWin(); }

void BaseItemController::OnLose() {
  if (GameManager::Ins) GameManager::Ins->OnLose();
}

void CheckWin(Callback afterWin) {
  // Without a game manager, afterWin is dropped uncalled.
  if (GameManager::Ins) GameManager::Ins->CheckWin(std::move(afterWin));
}

}  // namespace fb
