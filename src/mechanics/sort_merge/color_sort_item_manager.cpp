/*
 * Turns taps on tubes into pick-ups, put-downs and pours. A first tap holds a tube that has
 * liquid, and the next one pours it or puts it back. A pour clears CanSelect, and later taps queue
 * until OnPourEnd replays them.
 */
#include "mechanics/sort_merge/color_sort_item_manager.h"

#include "mechanics/sort_merge/color_sort_item_controller.h"
#include "runtime/game_manager.h"

namespace fb {

Color ColorSortItemManager::GetColor(ColorType type) {
  if (Colors.size() < 3) return kWhite;
  switch (type) {
    case ColorType::Orange:
      return Colors[0];
    case ColorType::Red:
      return Colors[1];
    case ColorType::Yellow:
      return Colors[2];
  }
  return kWhite;
}

void ColorSortItemManager::OnItemSelect(ColorSortItemController& item) {
  if (!CanSelect) return waitingTaps_.push_back(&item);
  // The selection is cleared whatever follows, so a refused pour leaves no tube picked up.
  ColorSortItemController* source = std::exchange(curSelectedItem, nullptr);
  if (!source) {
    if (!item.CanSelect()) return;
    curSelectedItem = &item;
    item.OnSelect();
  } else if (source != &item && item.CheckCanSort(source->GetTopColorType(), source->GetNumRemove())) {
    source->MoveSort(item, *lineEffect);
    // This comes after MoveSort returns, so OnPourEnd must run later than that call, or CanSelect
    // would stay false.
    CanSelect = false;
  } else {
    source->OnDeselect();
  }
}

void ColorSortItemManager::OnPourEnd() {
  CanSelect = true;
  if (GameManager::Ins && !GameManager::Ins->playing()) waitingTaps_.clear();
  while (CanSelect && !waitingTaps_.empty()) {
    ColorSortItemController* tube = waitingTaps_.front();
    waitingTaps_.pop_front();
    if (tube) OnItemSelect(*tube);  // the next pour waits for its end in turn
  }
}

}  // namespace fb
