#pragma once

#include <vector>

#include "mechanics/common/tapped_item.h"

namespace fb {

class SwapCupItemManager;

/// A cup of the shell game. A tap lifts it; the right one stays up and is solved.
class SwapCupItemController : public TappedItem {
 public:
  Required<Object> cup;  ///< the picture that lifts off
  bool isRight = false;
  Required<SwapCupItemManager> manager;

  /// With `swapAfter`, the right cup only shows its prize before a shuffle.
  void ShowUnder(bool swapAfter);
  Vec2 GetCurAnchorPos() const { return object().anchoredPosition(); }
  Tween Move(Vec2 targetPos, float moveTime);

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(SwapCupItemController, TappedItem, cup, isRight, manager)

 private:
  HeldTween liftTween;
};

/// Shows where the prize is and shuffles the cups, again after every wrong guess.
class SwapCupItemManager : public Component {
 public:
  std::vector<Ref<SwapCupItemController>> cups;  ///< the right one first
  float swapNum = 0;                             ///< in a shuffle, rounded up
  float timeBetweenSwap = 0, timeMove = 0;       ///< seconds
  /// The right cup moves at least once in this many swaps; 0 leaves that to chance.
  int minCupSpawn = 0;
  /// Two cups that swap pass this far to either side of the line between them, so that they never cover each
  /// other.
  float passGap = 0;
  SoundId moveItemSFX;

  // Each of these ends the shuffle that is going on, though a swap that has begun is always finished.
  void Swap();
  void OnWrong();
  void OnFound();

  bool shuffling() const { return routine_.running(); }
  bool found() const { return found_; }
  /// The prize is being shown before a shuffle, and the cups are not to be picked.
  bool revealing() const { return revealing_; }

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SwapCupItemManager, Component, cups, swapNum, timeBetweenSwap, timeMove, minCupSpawn, passGap,
            moveItemSFX)

 private:
  void Replace(Routine routine);
  Routine FinishSwap();
  Routine Reveal();
  Routine SwapIE();
  /// Two different cups.
  std::pair<int, int> DrawPair();

  int curNum = 0;  ///< swaps in a row without the right cup
  bool found_ = false;
  bool revealing_ = false;
  RoutineHandle routine_;
  Tween swap_;
};

}  // namespace fb
