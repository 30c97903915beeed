#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/text.h"
#include "runtime/base_item_controller.h"

namespace fb {

class ThrowKnifeItemController;

/// Flies straight up, and tells its owner what it meets.
class KnifeController : public Component {
 public:
  enum class OnTouchAction { Nothing, TurnOff, Stay, Drop };

  float moveSpeed = 0;  ///< world units a second
  Required<Collider> checkCollider;
  LayerMask wallMask;
  LayerMask winMask;    ///< things to collect
  LayerMask checkMask;  ///< knives and obstacles
  OnTouchAction onTouchWall = OnTouchAction::Nothing, onTouchWin = OnTouchAction::Nothing,
                onTouchItem = OnTouchAction::Nothing;

  Collider& CheckCollider() const { return *checkCollider; }

  /// Leaves it at rest and harmless, whatever it did before.
  void Setup(ThrowKnifeItemController& owner);
  void StartMove();
  void MoveDown() { moveUp = false; }
  void CheckTouchCollider();

  void Validate(Checker& check) const override { check.Positive(moveSpeed); }
  /// A knife does no harm until it is thrown, even one placed by hand.
  void Start() override {
    if (!isMove) checkCollider->SetEnabled(false);
  }
  void Update() override;

  COMPONENT(KnifeController, Component, moveSpeed, checkCollider, wallMask, winMask, checkMask, onTouchWall,
            onTouchWin, onTouchItem)

 private:
  /// The first object on those layers that it touches, after acting on it; or none.
  Object* Meet(LayerMask layers, OnTouchAction action);

  bool isMove = false, moveUp = false;
  Ref<ThrowKnifeItemController> controller;
};

/// Throws knives for as long as it is held. One that meets a knife or an obstacle starts the attempt anew.
class ThrowKnifeItemController : public BaseItemController {
 public:
  /// What counts: things collected, or knives that reach the wall.
  enum class GameType { GetItem, NumKnife };

  Event<> OnRestart;
  int numNeed = 0;
  Required<KnifeController> knifePrefabs;
  std::vector<Ref<KnifeController>> knives;  ///< the pool
  Required<Object> knivesParent, knivesStartPos;
  GameType gameType = GameType::GetItem;
  Ref<Object> moveTarget;               ///< follows the finger, within the limits
  float timeBetweenKnife = 0;           ///< seconds
  std::vector<Ref<Object>> targetItem;  ///< shown again at a restart
  Vec2 xMoveLimit{0}, yMoveLimit{0};    ///< world units
  Ref<Text> numText;
  SoundId startSFX, hitWallSFX;

  /// `hit` is the knife or obstacle it met; it says no.
  void OnKnifeTouchKnife(Object& hit);
  void OnKnifeTouchItem();
  void OnKnifeTouchWall();
  void Restart();
  void UpdateNumText();
  KnifeController& GetKnifeController();

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.Positive(numNeed); }
  void Start() override;

  COMPONENT(ThrowKnifeItemController, BaseItemController, numNeed, knifePrefabs, knives, knivesParent,
            knivesStartPos, gameType, moveTarget, timeBetweenKnife, targetItem, xMoveLimit, yMoveLimit,
            numText, startSFX, hitWallSFX)

 private:
  Routine ThrowKnifeIE();
  void PlaceKnife();
  void Count();
  /// Won or failed: knives that are still in the air change nothing.
  bool decided() const { return isCheck || HasCall("Restart"); }

  Ref<KnifeController> curKnife;
  int curNum = 0;
  Vec2 offSet{0};       ///< from `moveTarget` to the finger
  Vec2 targetStart{0};  ///< where `moveTarget` goes back to at a restart
  bool isTouch = false;
  RoutineHandle spawnKnife;
};

}  // namespace fb
