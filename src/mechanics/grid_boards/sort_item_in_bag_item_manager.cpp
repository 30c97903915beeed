/*
 * Packs dragged shapes into a grid whose cells are either free or taken. A touch frees the cells a
 * packed shape held, the drag moves it, and the release either claims a free cell for each part or
 * sends the shape home. The shape remembers just its first cell, and both claiming and freeing
 * work out the rest with CellsOf, so the two agree.
 */
#include "mechanics/grid_boards/sort_item_in_bag_item_manager.h"

#include "engine/log.h"

namespace fb {
namespace {

/// Counted from the first, so that a shape dropped halfway between cells cannot be rounded apart.
std::vector<Vec2i> CellsOf(const std::vector<Vec2>& shape, Vec2i first) {
  std::vector<Vec2i> cells;
  for (Vec2 entry : shape) cells.push_back(first + Vec2i(glm::roundEven(entry - shape.front())));
  return cells;
}

}  // namespace

void SortItemInBagItemController::SetPos(Vec2i mapPos, Vec2 canvasPos) {
  curMapPos = mapPos;
  object().SetAnchoredPosition(canvasPos);
}

void SortItemInBagItemController::OnStartTouchItem(Vec2 pos) {
  DraggableItem::OnStartTouchItem(pos);
  if (isOnMap) manager->OnItemTouch(curMapPos, objectSize);
  isCheck = isOnMap = false;
  returnTween.Kill();
  object().SetAsLastSibling();
}

void SortItemInBagItemController::OnDragItem(Vec2 pos) {
  if (!isOnMap) DraggableItem::OnDragItem(pos);  // another finger may have packed it
}

void SortItemInBagItemController::OnEndTouchItem() {
  // A shape already packed skips OnItemDrop, which would find the shape's own cells taken and
  // refuse it.
  isCheck = isOnMap = isOnMap || manager->OnItemDrop(*this, object().anchoredPosition(), objectSize);
  isOnMap ? returnTween.Kill() : MoveHome(0.3f);
  object().SetAsFirstSibling();
  DraggableItem::OnEndTouchItem();
}

void SortItemInBagItemController::OnCancelTouchItem() {
  if (!isOnMap) PutBack();  // never packed where it was let go
  object().SetAsFirstSibling();
}

void SortItemInBagItemController::Validate(Checker& check) const {
  check.NotEmpty(objectSize);
  Vec2 sum{0};
  for (Vec2 entry : objectSize) sum += entry;
  check.That(length(sum) < 0.1f, objectSize, "must have its mean at (0, 0)");
}

bool SortItemInBagItemManager::OnItemDrop(SortItemInBagItemController& item, Vec2 canvasPos,
                                          const std::vector<Vec2>& objectSize) {
  const std::vector<Vec2i> cells =
      CellsOf(objectSize, GetPosFromCanvasPos(canvasPos + objectSize.front() * mapOffset));
  Vec2 sum{0};
  for (Vec2i cell : cells) {
    log::Debug("TemPos ({}, {})", cell.x, cell.y);
    // The whole shape is tested before a cell is marked, so a refused drop leaves the map as it
    // was.
    if (!map.Contains(cell) || map[cell]) return false;
    sum += GetCanvasPosFromPos(cell);
  }
  for (Vec2i cell : cells) map[cell] = true;
  // The mean of the cell centres is the shape's anchored position: offsets (-0.5, 0) and (0.5, 0)
  // dropped on cells (2, 1) and (3, 1) put it midway between those two.
  item.SetPos(cells.front(), sum / static_cast<float>(cells.size()));
  return true;
}

void SortItemInBagItemManager::OnItemTouch(Vec2i mapPos, const std::vector<Vec2>& objectSize) {
  for (Vec2i cell : CellsOf(objectSize, mapPos)) map[cell] = false;
}

void SortItemInBagItemManager::Validate(Checker& check) const {
  MapBoard::Validate(check);
  for (Vec2i cell : mapRemove) check.That(OnBoard(cell), mapRemove, "must lie in the bag");
}

void SortItemInBagItemManager::Start() {
  map = Grid<bool>(mapSize);
  for (Vec2i cell : mapRemove) map[cell] = true;
}

}  // namespace fb
