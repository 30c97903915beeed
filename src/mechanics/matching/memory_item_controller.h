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
  /// With `isWait`, after the manager's `showTime`.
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
  float showTime = 0.5f;   ///< seconds that a pair that differs stays face up
  float turnTime = 0.05f;  ///< seconds for each half of a card's turn

  void OnItemSelect(MemoryItemController& item);
  void Validate(Checker& check) const override;

  COMPONENT(MemoryItemManager, Component, showTime, turnTime)

 private:
  Ref<MemoryItemController> curSelectItem;
};

}  // namespace fb
