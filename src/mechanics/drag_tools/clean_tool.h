#pragma once

#include "mechanics/common/draggable_item.h"
#include "mechanics/drag_tools/clean_item_manager.h"

namespace fb {

/// What the tools of a CleanItemManager share: they lay marks as they move, and count targets at each mark.
class CleanTool : public DraggableItem {
 public:
  int spawnItemId = 0;       ///< the kind of mark
  float distantToSpawn = 0;  ///< world units between two marks
  LayerMask checkLayerMask;  ///< targets
  Required<CleanItemPool> cleanItemPool;
  Required<CleanItemManager> cleanItemManager;
  int numNeed = 0;
  Required<Object> spawnPos;    ///< where marks are laid and targets looked for
  Required<Object> itemParent;  ///< of the marks

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) final;
  void OnEndTouchItem() final;
  /// As a release: the tool goes home, or hands over if it has finished. The manager's ask for the win that
  /// may follow does nothing once play has stopped, and is made again if the level goes on.
  void OnCancelTouchItem() final { OnEndTouchItem(); }
  void Validate(Checker& check) const override;

  COMPONENT(CleanTool, DraggableItem, spawnItemId, distantToSpawn, checkLayerMask, cleanItemPool,
            cleanItemManager, numNeed, spawnPos, itemParent)

 protected:
  virtual void OnCarried() {}
  virtual void OnMarkLaid(Vec2 mark) = 0;
  virtual void OnReleased() = 0;
  void CountTarget();

 private:
  Vec2 preSpawnPos{0};
  int curNum = 0;
};

}  // namespace fb
