#pragma once

#include <vector>

#include "mechanics/common/deck.h"
#include "mechanics/shooting/shooting_win_pos.h"

namespace fb {

/// A target that roams between points, in a shuffled order.
class RandomMoveShootingWinPos : public ShootingWinPos {
 public:
  std::vector<Ref<Object>> randomMoveToPos;
  Vec2 moveTime{0};      ///< the range of seconds of one move
  Vec2 waitMoveTime{0};  ///< and of those from the start of one to the start of the next

  void Move();

  void Validate(Checker& check) const override;
  void Start() override;
  void OnDisable() override { CancelCalls(); }

  COMPONENT(RandomMoveShootingWinPos, ShootingWinPos, randomMoveToPos, moveTime, waitMoveTime)

 private:
  void MoveLater();

  Deck order_;
};

/// A target that patrols between two points until it is hit. Its picture should face left.
class MoveItemController : public WinPosCheck {
 public:
  Required<Object> startPos, endPos;
  float moveTime = 0;  ///< seconds each way

  void StartMove();

  void AddStep() override;
  void Validate(Checker& check) const override;
  void Start() override { StartMove(); }

  COMPONENT(MoveItemController, WinPosCheck, startPos, endPos, moveTime)

 private:
  HeldTween moveTween;
};

}  // namespace fb
