#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/render/text.h"
#include "mechanics/common/held_sound.h"
#include "mechanics/common/tapped_item.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

/// A prize that lies under physics except while the claw holds it.
class ClawMachineItemController : public WinPosCheck {
 public:
  Required<Rigidbody> rigidbody2D;

  void AddStep() override {
    rigidbody2D->simulated = false;
    rigidbody2D->Halt();
  }
  void RemoveStep() override { rigidbody2D->simulated = true; }
  void Start() override { rigidbody2D->simulated = true; }

  COMPONENT(ClawMachineItemController, WinPosCheck, rigidbody2D)
};

/// Drives the claw; solved when it has dropped enough prizes of `posId` 0 down the chute. Places are anchored
/// positions.
class ClawMachineManager : public TappedItem {
 public:
  enum class ClawMachineState { Moving, TakeOut };

  Required<Object> claw;
  std::vector<Ref<Object>> clawHands;
  std::vector<Vec2> clawHandsRotate;  ///< each hand's angle when open and when closed
  Required<Object> clawStartPos;      ///< over the chute, at the left end of the travel
  Vec2 clawMoveXLimit{0};
  Vec2 clawMoveYLimit{0};   ///< the bottom of a descent, and the height of travel
  float clawMoveSpeed = 0;  ///< canvas units a second
  SoundId moveSFX;
  int numNeed = 0;
  LayerMask itemMask;
  Required<Collider> checkCollider;
  Required<Text> itemText;  ///< how many are still needed
  Required<Object> dropParent;

  bool busy() const { return curState == ClawMachineState::TakeOut; }
  /// Starts a grab, unless one is running.
  void ButtonClick();
  /// One frame's travel sideways, at a signed fraction of the speed.
  void MoveStick(float moveScale);

  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(ClawMachineManager, TappedItem, claw, clawHands, clawHandsRotate, clawStartPos, clawMoveXLimit,
            clawMoveYLimit, clawMoveSpeed, moveSFX, numNeed, itemMask, checkCollider, itemText, dropParent)

 private:
  Routine MoveDown();
  Routine Rise();
  Routine ReturnHome();
  Routine TurnHands(bool closed);
  /// One frame's travel.
  void Travel(Vec2 direction);
  bool TryGrab();
  void Drop();
  Vec2 clawPos() const { return claw->anchoredPosition(); }

  ClawMachineState curState = ClawMachineState::Moving;
  int curNum = 0;
  Ref<WinPosCheck> curItem;
  HeldSound moveSource;
};

}  // namespace fb
