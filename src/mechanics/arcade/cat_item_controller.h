#pragma once

#include "engine/event.h"
#include "mechanics/arcade/runner_item.h"

namespace fb {

/// Runs, and jumps when the finger strays up or down. Enemies are beaten by meeting them from one side.
class CatItemController : public RunnerItem {
 public:
  enum class ContactWay { Up, Down, Left, Right };

  Event<> OnPlay, OnRestart;
  LayerMask groundMask;  ///< ground and ceilings
  ContactWay contactWay = ContactWay::Up;
  float jumpOffset = 0;      ///< how far the finger must stray, in world units
  float startJumpForce = 0;  ///< world units a second
  float gravity = 0;         ///< the speed lost in a second
  SoundId jumpSFX;

  void OnDragItem(Vec2 pos) override;
  void Validate(Checker& check) const override;
  void Update() override;

  COMPONENT(CatItemController, RunnerItem, groundMask, contactWay, jumpOffset, startJumpForce, gravity,
            jumpSFX)

 private:
  void OnAttempt() override { OnPlay.Raise(); }
  void OnContact(WinPosCheck& thing) override;
  void OnBackAtStart() override { OnRestart.Raise(); }
  void Fly();

  float jumpForce = 0;
  bool isJumping = false;
};

/// Patrols between two points during each of the cat's attempts.
class EnemyMoveController : public WinPosCheck {
 public:
  Required<Object> startPos, endPos;
  float moveTime = 0;  ///< seconds of one leg
  Ref<CatItemController> cat;
  Ref<Object> normalState, dieState;

  void StartMove();
  void Restart();
  void AddStep() override { SetAlive(false); }
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(EnemyMoveController, WinPosCheck, startPos, endPos, moveTime, cat, normalState, dieState)

 private:
  /// Also ends the patrol.
  void SetAlive(bool alive);

  HeldTween moveTween;
};

}  // namespace fb
