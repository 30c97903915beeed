#pragma once

#include <vector>

#include "engine/render/text.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

class ItemHolderControlller;

/// A tile that a tap sends to the tray. Solved when it leaves the tray with two of its kind.
class CollectItemController : public TappedItem {
 public:
  int itemId = 0;  ///< its kind, and the index of that kind's counter
  Required<ItemHolderControlller> itemHolder;

  int ItemId() const { return itemId; }
  /// Flies it to its counter.
  Tween CollectEffect(const Object& moveTarget);
  /// Also asks for the win.
  void SetCheck(bool solved);

  void OnStartTouchItem(Vec2 pos) override;
  void Validate(Checker& check) const override;

  COMPONENT(CollectItemController, TappedItem, itemId, itemHolder)
};

/// The tray: it keeps equal tiles side by side, and passes three in a row on to their counter.
class ItemHolderControlller : public Component {
 public:
  using Tiles = std::vector<Ref<CollectItemController>>;

  std::vector<Ref<Object>> holdPos;  ///< the slots, left to right
  // One entry for each kind.
  std::vector<Ref<Object>> collectToTarget;
  std::vector<Ref<Text>> collectText;
  std::vector<int> numNeed;
  SoundId collectSFX;

  /// False while the tray is full or a pass is under way.
  bool OnCollectItem(CollectItemController& item);
  const Tiles& held() const { return holdItem; }
  bool busy() const { return isCollecting || moveTween.alive(); }

  void Validate(Checker& check) const override;
  void Awake() override { curNumNeed = numNeed; }
  void Start() override;

  COMPONENT(ItemHolderControlller, Component, holdPos, collectToTarget, collectText, numNeed, collectSFX)

 private:
  void ResortItem();
  void CheckPassItem();
  void PassItem(const Tiles& passItems);
  void ShowCount(int kind);

  Tiles holdItem;
  std::vector<int> curNumNeed;
  bool isCollecting = false;
  HeldTween moveTween;
};

}  // namespace fb
