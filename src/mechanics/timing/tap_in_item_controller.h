#pragma once

#include <vector>

#include "mechanics/common/move_way.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

/// Markers slide to and fro in turn, and each tap freezes one. A pointer then goes to where they stand, and
/// the level is lost unless all are within their ranges. Places are anchored positions.
class TapInItemController : public TappedItem {
 public:
  struct TapItemData {
    Required<Object> target;
    Vec2 startPos{0}, endPos{0};
    Vec2 winRange{0};    ///< least and greatest, both included
    float moveTime = 0;  ///< seconds from end to end
    MoveWay moveWay = MoveWay::X;

    void Validate(Checker& check) const {
      check.Positive(moveTime);
      check.That(winRange.x <= winRange.y, winRange, "must give its least value first");
    }
    RECORD(target, startPos, endPos, winRange, moveTime, moveWay)
  };

  std::vector<TapItemData> itemDatas;
  Required<Object> moveItem;  ///< the pointer

  void OnStartTouchItem(Vec2 pos) override;
  /// A round that missed is played again from the first marker.
  void OnContinue() override;

  void Validate(Checker& check) const override { check.NotEmpty(itemDatas); }
  void Start() override;

  COMPONENT(TapInItemController, TappedItem, itemDatas, moveItem)

 private:
  void StartRound();
  void SlideMarker();
  void Judge();

  HeldTween moveTween, pointerTween;
  Vec2 pointerStart{0};
  bool missed_ = false;  ///< the last round had a marker out of its range
  size_t curItemId = 0;
  std::vector<float> passData;  ///< where each marker was frozen
};

}  // namespace fb
