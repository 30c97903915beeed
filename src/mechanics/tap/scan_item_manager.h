#pragma once

#include "mechanics/common/tapped_item.h"

namespace fb {

class ScanItemManager;

/// Gives one of the two answers to a quiz.
class ScanButtonController : public TappedItem {
 public:
  Required<ScanItemManager> manager;
  bool isItemCheck = false;  ///< the answer

  void OnStartTouchItem(Vec2 pos) override;

  COMPONENT(ScanButtonController, TappedItem, manager, isItemCheck)
};

/// A quiz: a strip slides from stop to stop, and waits at each for the right answer. Places are anchored
/// positions of the strip.
class ScanItemManager : public TappedItem {
 public:
  SoundId wrongSFX;
  Required<Object> moveParent;  ///< the strip
  Vec2 moveStartPos{0}, moveEndPos{0};
  std::vector<Vec2> stepMovePos;
  std::vector<bool> stepRight;
  std::vector<Ref<ScanButtonController>> buttons;  ///< shown only at a stop
  float moveTime = 0;                              ///< seconds for each slide

  /// False for a wrong answer, which the strip shakes off.
  bool OnButtonClick(bool answer);
  /// Slides to the current stop, or out after the last, which solves the quiz.
  void MoveParent();

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(ScanItemManager, TappedItem, wrongSFX, moveParent, moveStartPos, moveEndPos, stepMovePos,
            stepRight, buttons, moveTime)

 private:
  void SetAsking(bool asking);

  int curStep = 0;
  bool canClick = false;
};

}  // namespace fb
