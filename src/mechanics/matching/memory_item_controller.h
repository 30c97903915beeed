#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

class MemoryItemManager;

/// A card that a tap turns over. Solved once it has been turned right before or after its twin.
class MemoryItemController : public TappedItem {
 public:
  Required<MemoryItemManager> manager;
  Required<Object> backImage, faceImage;
  int itemId = 0;  ///< twins have the same

  int ItemId() const { return itemId; }
  bool faceUp() const { return isFace; }
  void SetCheck() { isCheck = true; }
  /// With `isWait`, after half a second.
  void TurnFace(bool isWait) { StartRoutine(WaitTurnFaceIE(isWait)); }

  void OnStartTouchItem(Vec2 pos) override;
  void Start() override;

  COMPONENT(MemoryItemController, TappedItem, manager, backImage, faceImage, itemId)

 private:
  Routine WaitTurnFaceIE(bool isWait);

  bool isFace = false;
  bool isAnimRuing = false;
  HeldTween turn_;
};

/// Pairs up the cards as they are turned.
class MemoryItemManager : public Component {
 public:
  void OnItemSelect(MemoryItemController& item);

  COMPONENT(MemoryItemManager, Component)

 private:
  Ref<MemoryItemController> curSelectItem;
};

}  // namespace fb
