#pragma once

#include "engine/physics/rigidbody.h"
#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// What an item does when it is let go anywhere but in its place.
enum class EndTouchActionType { ReturnToOrigin, Drop, Stay, ReturnToTargetPos };

/// How the two sort-in items and the decoy are picked up, carried and let go; alike, so that a decoy does not
/// give itself away.
class LooseItem : public DraggableItem {
 public:
  /// The `posId` of the slot that it belongs in.
  int itemId = 0;
  EndTouchActionType endTouchActionType = EndTouchActionType::ReturnToOrigin;
  Ref<Rigidbody> rigidbody;     ///< for Drop
  Ref<Object> targetReturnPos;  ///< for ReturnToTargetPos
  float rightRotate = 0;        ///< the local angle while held
  Vec2 xLimit = kNoLimit, yLimit = kNoLimit;
  bool isScale = true;  ///< grows while held
  Ref<BaseGameplayEffectController> touchEffect;

  void OnDragItem(Vec2 pos) override { object().SetPosition(WithinLimits(Carried(pos), xLimit, yLimit)); }
  /// Put down as a release away from every slot would, at its own size.
  void OnCancelTouchItem() override;
  void Validate(Checker& check) const override;

  COMPONENT(LooseItem, DraggableItem, itemId, endTouchActionType, rigidbody, targetReturnPos, rightRotate,
            xLimit, yLimit, isScale, touchEffect)

 protected:
  static constexpr float kHeldScale = 1.2f;

  void PickUp(float heldScale);
  /// The release action of an item that has not been placed. One let go over a slot of another kind is told
  /// no as well, so that a wrong drop reads as an answer.
  virtual void OnEndTouch(bool overWrongSlot = false);
  /// For an item that is being placed: a second finger's release may have sent it on its way home.
  void StopReturning();
  /// The first slot of kind T under the item that has its id, and the collider that it was found by.
  template <class T>
  std::pair<T*, Collider*> FindSlot(LayerMask layers) const {
    for (Collider* hit : physics().AtPoint(object().position(), layers)) {
      if (T* slot = hit->Get<T>(); slot && slot->posId == itemId) return {slot, hit};
    }
    return {};
  }
  /// Whether a slot for some other item is under it.
  bool OverWrongSlot(LayerMask layers) const;

 private:
  Tween wayHome_;
};

}  // namespace fb
