#pragma once

#include "mechanics/shooting/shooting_win_pos.h"

namespace fb {

class BlockBallItemController;

/// The brick breaker's ball. It bounces off walls and passes through bricks, hitting them in every frame.
class BallItemController : public Component {
 public:
  static constexpr int kPaddleId = 3;

  LayerMask wallMask;   ///< walls and the paddle
  LayerMask checkMask;  ///< bricks
  Required<Collider> checkCollider;
  float moveSpeed = 0;  ///< world units a second
  Required<BlockBallItemController> manager;

  /// It is lost once it falls to `checkY`.
  void StartMove(Vec2 moveVector, float checkY);
  void Stop() { StopAllRoutines(); }

  void Validate(Checker& check) const override { check.Positive(moveSpeed); }
  void OnDisable() override { Stop(); }

  COMPONENT(BallItemController, Component, wallMask, checkMask, checkCollider, moveSpeed, manager)

 private:
  Routine MoveIE();
  /// One frame of flight; false if the paddle has caught it.
  bool Fly();

  Vec2 curMoveVector{0};
  float loseY = 0;
};

/// A brick breaker: the finger aims the resting ball, and moves the paddle while it flies.
class BlockBallItemController : public BaseItemController {
 public:
  Required<Object> moveTarget;  ///< the paddle
  Required<Object> moveTargetStartPos;
  Required<Object> startArrow;
  Required<Object> ballStartPos;  ///< on the paddle, but clear of its collider
  Required<BallItemController> ball;
  Required<ShootingWinPosManager> blockManager;

  bool flying() const { return isBallMove; }
  /// The paddle has caught the ball.
  void OnBallTouchMoveItem();
  void ResetGame();

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  /// Takes back the aim: the ball stays on the paddle.
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override { ResetGame(); }
  void Update() override;

  COMPONENT(BlockBallItemController, BaseItemController, moveTarget, moveTargetStartPos, startArrow,
            ballStartPos, ball, blockManager)

 private:
  bool isBallMove = false;
  Vec2 offset{0};  ///< from the paddle to the finger
};

}  // namespace fb
