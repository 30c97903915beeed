#pragma once

#include "runtime/base_item_controller.h"

namespace fb {

/// A game of one tap: a hook swings to and fro, and the tap sends something off from it.
class SwingingHookItem : public BaseItemController {
 public:
  int numNeed = 0;
  Required<Object> hook;
  Vec2 hookRotateLimit{0};    ///< the angles that it swings from and to; 0 hangs straight down
  float hookRotateTime = 10;  ///< seconds of one swing

  /// Taps are ignored meanwhile.
  bool busy() const { return isAnimRuning; }
  int count() const { return curNum; }

  void OnStartTouchItem(Vec2 pos) final;
  void OnDragItem(Vec2) final {}
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(SwingingHookItem, BaseItemController, numNeed, hook, hookRotateLimit, hookRotateTime)

 protected:
  /// The tap has stopped the swing.
  virtual void Launch() = 0;
  void ResumeSwing();
  /// Counts one of `numNeed`; the last solves the item.
  void Score();

 private:
  int curNum = 0;
  bool isAnimRuning = false;
  HeldTween rotateTween;
};

}  // namespace fb
