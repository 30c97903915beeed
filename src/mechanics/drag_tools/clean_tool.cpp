#include "mechanics/drag_tools/clean_tool.h"

namespace fb {

void CleanTool::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  returnTween.Kill();
  object().SetAsLastSibling();
  preSpawnPos = spawnPos->position();
}

void CleanTool::OnDragItem(Vec2 pos) {
  if (!active()) return;  // another finger has ended its step
  DraggableItem::OnDragItem(pos);
  OnCarried();
  if (distance(spawnPos->position(), preSpawnPos) < distantToSpawn) return;

  preSpawnPos = spawnPos->position();
  Object& mark = cleanItemPool->SpawnItem(spawnItemId);
  mark.SetPosition(preSpawnPos);
  mark.SetParent(*itemParent);
  OnMarkLaid(preSpawnPos);
}

void CleanTool::OnEndTouchItem() {
  if (active()) OnReleased();  // or a second finger's release would end the next tool's step as well
}

void CleanTool::Validate(Checker& check) const {
  check.Set(checkLayerMask);
  check.Positive(numNeed, distantToSpawn);
  check.That(spawnItemId >= 0 && spawnItemId < std::ssize(cleanItemPool->itemPrefabs), spawnItemId,
             "must be one of the pool's itemPrefabs");
}

void CleanTool::CountTarget() {
  if (++curNum >= numNeed) isCheck = true;
}

}  // namespace fb
