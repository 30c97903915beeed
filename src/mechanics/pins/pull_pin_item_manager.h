#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"

namespace fb {

class PullPinItemManager;

/// A pin that a tap pulls out; it is solved while it is out.
class PullPinItemController : public TappedItem {
 public:
  Vec2 startPos{0}, endPos{0};  ///< anchored positions: in and out
  /// Pulling this one starts the run.
  bool isStartCheck = false;
  Required<PullPinItemManager> itemManager;

  void ResetItem() { SetPulled(false); }
  void OnStartTouchItem(Vec2 pos) override;
  void OnEndTouchItem() override {}
  void Validate(Checker& check) const override;
  void Start() override { ResetItem(); }

  COMPONENT(PullPinItemController, TappedItem, startPos, endPos, isStartCheck, itemManager)

 private:
  static constexpr float kSlideSeconds = 0.25f;

  void SetPulled(bool pulled);

  Tween slide_;
};

struct PullPinMoveData {
  std::vector<Ref<Object>> movePos;
  float moveTime = 0;  ///< seconds

  void Validate(Checker& check) const { check.NotEmpty(movePos); }

  RECORD(movePos, moveTime)
};

/// Sends an object along the winning path if every pin is out. Otherwise it takes the losing path of the
/// first pin that is still in, where it may be eaten, and the puzzle is then set up again.
class PullPinItemManager : public Component {
 public:
  bool CanCheckItem = false;  ///< pins may be pulled
  std::vector<Ref<PullPinItemController>> items;
  std::vector<PullPinMoveData> losePos;  ///< for each of `items`
  PullPinMoveData winPos;
  Required<Object> moveItem;
  Ref<Object> loseState, normalState;
  bool eatOnLose = false;   ///< whoever a losing path leads to eats the object there
  float waitResetTime = 0;  ///< seconds from the end of a losing path, or of the munch, to the next try
  SoundId moveItemSFX, loseSFX;

  /// `onComplete` runs at the end of either path.
  void RunCheck(Callback onComplete);
  void ResetItems();
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(PullPinItemManager, Component, CanCheckItem, items, losePos, winPos, moveItem, loseState,
            normalState, eatOnLose, waitResetTime, moveItemSFX, loseSFX)

 private:
  Tween Travel(const PullPinMoveData& path);
  void ShowLoss(bool lost);

  Vec2 moveItemStartPos{0}, moveItemScale{1};
};

}  // namespace fb
