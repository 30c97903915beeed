/*
 * Starts the spawner and a looped sound with each attempt, and stops both at the win or at a wrong
 * contact.
 */
#include "mechanics/arcade/move_collect_item_controller.h"

namespace fb {

void MoveCollectItemController::UpdateNumText() {
  numText->text = std::to_string(count()) + "/" + std::to_string(numStep);
}

void MoveCollectItemController::Start() {
  RunnerItem::Start();
  UpdateNumText();
}

void MoveCollectItemController::OnAttempt() {
  spawnManager->SpawnItem();
  moveSource.Play(*this, itemMoveSFX);
}

void MoveCollectItemController::OnContact(WinPosCheck& thing) {
  if (Wants(thing)) {
    Score(thing);
    UpdateNumText();
    if (isCheck) spawnManager->StopRun();
  } else {
    Fail();
    spawnManager->RestartRun();
  }
  // A score short of the win leaves the attempt running, and the sound with it.
  if (!running()) moveSource.Stop();
}

}  // namespace fb
