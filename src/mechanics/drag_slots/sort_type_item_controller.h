#pragma once

#include "engine/physics/rigidbody.h"
#include "mechanics/common/draggable_item.h"

namespace fb {

class WinPosCheck;

/// What a drag moves: the item's own object, or that of its body.
enum class MoveType { Transform, Rigibody };

/// A loose body that is solved when it is let go in, or falls into, a bin of its kind.
class SortTypeItemController : public DraggableItem {
 public:
  /// The `posId` of its bins.
  int typeId = 0;
  MoveType moveType = MoveType::Transform;
  Required<Rigidbody> rigidbody;
  Required<Collider> collider;
  LayerMask checkMask;                ///< bins
  Vec2 moveLimitX{0}, moveLimitY{0};  ///< least and greatest, in world units

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.Set(checkMask); }
  void Start() override;
  void Update() override;

  COMPONENT(SortTypeItemController, DraggableItem, typeId, moveType, rigidbody, collider, checkMask,
            moveLimitX, moveLimitY)

 private:
  /// The bin it touches, if any.
  const WinPosCheck* Bin() const;
  bool InItsBin() const;

  bool held_ = false;
  float still_ = 0;      ///< seconds at rest
  bool judged_ = false;  ///< where it lies now
};

}  // namespace fb
