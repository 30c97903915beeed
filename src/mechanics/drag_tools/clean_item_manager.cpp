/*
 * Runs the cleaning steps in turn and reuses the marks that their tools lay. Each finished tool
 * calls OnItemCheck, which shows the next step or, after the last, sets isCheck and asks for the
 * win.
 */
#include "mechanics/drag_tools/clean_item_manager.h"

#include "mechanics/common/pool.h"

namespace fb {

Object& CleanItemPool::SpawnItem(int id) {
  Object& mark = TakeFromPool(poolItem.at(id), *itemPrefabs.at(id), object(),
                              [](const Object& member) { return !member.active(); });
  mark.Show();
  return mark;
}

void CleanItemPool::RecycleAllItem() {
  for (const auto& marks : poolItem) SetShown(marks, false);
}

void CleanItemManager::OnItemCheck() {
  if (curItemId + 1 < std::ssize(steps)) {
    // Hidden before the next is shown, so an object listed in both steps stays visible.
    ShowStep(curItemId, false);
    return ShowStep(++curItemId, true);
  }
  isCheck = true;
  CheckWin(WhileAlive([this] {
    // The last step and the marks stay in view until this callback runs.
    ShowStep(curItemId, false);
    pool->RecycleAllItem();
  }));
}

void CleanItemManager::Start() {
  for (int later = 1; later < std::ssize(steps); ++later) ShowStep(later, false);
  ShowStep(0, true);
}

void CleanItemManager::ShowStep(int index, bool shown) {
  SetShown(steps[index].turnOnObject, shown);
  steps[index].Tool->object().SetShown(shown);
}

}  // namespace fb
