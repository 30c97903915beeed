#include "runtime/base_item_controller.h"

#include "runtime/game_manager.h"

namespace fb {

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
  if (GameManager::Ins) GameManager::Ins->CheckWin(std::move(afterWin));
}

}  // namespace fb
