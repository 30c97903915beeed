#pragma once

#include "engine/physics/collider.h"
#include "mechanics/common/move_way.h"

namespace fb {

/// Flies along its up axis until it meets a target or its turn-off line, and then hides in its pool.
class ShootingBulletController : public Component {
 public:
  float moveSpeed = 0;  ///< world units a second
  LayerMask checkMask;  ///< targets
  Required<Collider> checkCollider;
  MoveWay checkWay = MoveWay::X;  ///< the axis on which it nears the line

  void StartMove(Object& line);
  void TurnOff();
  void CheckTouchCollider();

  void Validate(Checker& check) const override { check.Positive(moveSpeed); }
  void Update() override;

  COMPONENT(ShootingBulletController, Component, moveSpeed, checkMask, checkCollider, checkWay)

 private:
  bool isMove = false;
  Ref<Object> turnOffPos;
};

}  // namespace fb
