#pragma once

#include "engine/physics/rigidbody.h"
#include "mechanics/common/draggable_item.h"
#include "runtime/effects/base_gameplay_effect_controller.h"

namespace fb {

/// A page that folds over under the finger, and comes off once it has been peeled far enough.
///
/// The crease lies halfway between where the page was gripped and the finger. The mask's lower edge is put on
/// the crease, and the flap is laid down as the page's mirror image in it. See widgets/page.
class FoldItemController : public DraggableItem {
 public:
  Required<Object> backPage;    ///< the page, with its pivot at (0, 0)
  Required<Object> frontPage;   ///< its child, the flap: the page's back, shown while it is folded
  Required<Object> mask;        ///< far larger than the page, with its pivot on its lower edge
  Required<Object> mainParent;  ///< keeps the page still while the mask moves
  Required<Rigidbody> rigidbody;
  Vec2 checkMagnitude{0};  ///< how far to peel, sideways and up or down, in world units
  Ref<BaseGameplayEffectController> holdEffect, checkEffect;

  /// Moves the pivot and leaves the upright rectangle where it is.
  static void SetPivot(Object& rectTransform, Vec2 pivot);
  static void ResetRect(Object& rect);
  /// Folds the page so that the gripped point lies at `pos`.
  void UpdateFold(Vec2 pos);

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override;
  void Start() override;

  COMPONENT(FoldItemController, DraggableItem, backPage, frontPage, mask, mainParent, rigidbody,
            checkMagnitude, holdEffect, checkEffect)

 private:
  void Grip(Vec2 finger);
  float PeelDistance(Vec2 pull) const;
  void Peel(Vec2 finger);
  void FoldBack();
  void Flatten();

  Vec2 prePos{0};      ///< where the page was gripped
  Vec2 foldPoint_{0};  ///< and where that point is now
  Vec2 initMaskPos{0}, initPos{0};
  bool isFolding = false;     ///< gripped, or peeled
  bool isAnimRuning = false;  ///< folding back
};

}  // namespace fb
