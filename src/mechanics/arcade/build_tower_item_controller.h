#pragma once

#include "engine/render/image.h"
#include "mechanics/arcade/swinging_hook_item.h"
#include "runtime/win_positions/win_pos_check.h"

namespace fb {

class BuildTowerItemController;

/// One floor of a tower: it hangs, falls, and then either stays or goes back to the pool.
class FloorItemController : public WinPosCheck {
 public:
  float yLimit = 0;     ///< the world height below which it is lost
  float moveSpeed = 0;  ///< world units a second
  Required<Image> floorIcon;

  void StartMove(BuildTowerItemController& tower, Object& parent);
  void SetupSprite(const Sprite& floorSprite);
  void AddStep() override;
  void Validate(Checker& check) const override;
  void Update() override;

  COMPONENT(FloorItemController, WinPosCheck, yLimit, moveSpeed, floorIcon)

 private:
  void Halt();

  Ref<BuildTowerItemController> controller;
  bool isMove = false;
};

/// Drops floors from the hook; solved when enough of them have landed on one another.
class BuildTowerItemController : public SwingingHookItem {
 public:
  Required<Object> floorHookParent, floorParent, towerFloorParent;  ///< of hanging, falling and placed floors
  std::vector<Sprite> floorSprite;                                  ///< an ordinary floor, the roof
  Required<Collider> checkCollider;                                 ///< the sensor on top of the tower
  Required<Object> setPos;                                          ///< where the next floor belongs
  LayerMask checkMask;
  std::vector<Ref<Object>> moveDown;             ///< shifted after each placed floor
  Vec2 moveDownFloor{0};                         ///< canvas units
  std::vector<Ref<FloorItemController>> floors;  ///< the pool; the first is the prototype

  FloorItemController& GetFloor();
  /// A fall or a shift is over, and the next floor hangs.
  void OnEndMove();

  void Validate(Checker& check) const override;
  void Start() override;
  void Update() override;

  COMPONENT(BuildTowerItemController, SwingingHookItem, floorHookParent, floorParent, towerFloorParent,
            floorSprite, checkCollider, setPos, checkMask, moveDown, moveDownFloor, floors)

 private:
  void Launch() override;
  void HangFloor();
  void Place(WinPosCheck& floor);
  void ShiftDown();

  Ref<FloorItemController> curFloor;
};

}  // namespace fb
