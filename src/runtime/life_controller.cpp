/*
 * Makes a level's hearts by copying the template's one until there are numHeart, then hides them
 * from the last to the first and reports the loss with the final one.
 */
#include "runtime/life_controller.h"

#include "runtime/game_manager.h"
#include "services/sound_manager.h"

namespace fb {

void LifeController::RemoveHeart() {
  // Further calls change nothing, so the loss is reported once.
  if (curNumHeart <= 0) return;
  PlaySound(SoundManager::kHeartLost);
  listHeart[--curNumHeart]->Hide();
  if (curNumHeart == 0) GameManager::Ins->OnLose();
}

void LifeController::Validate(Checker& check) const {
  check.That(listHeart.size() == 1, listHeart, "must hold one heart");
  check.That(numHeart >= 1 && numHeart <= 20, numHeart, "must be from 1 to 20");
}

void LifeController::Start() {
  curNumHeart = numHeart;
  while (std::ssize(listHeart) < numHeart) listHeart.push_back(&listHeart.front()->Copy(*heartParent));
}

}  // namespace fb
