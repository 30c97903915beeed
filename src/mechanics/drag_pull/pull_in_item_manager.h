#pragma once

#include <vector>

#include "mechanics/drag_pull/tugged_item.h"

namespace fb {

/// On the root of a group that follows as one when a piece is pulled far enough. Solved for good once its
/// probe has touched a target; let go before that, it goes home. While the group is carried, pieces that are
/// not made stiff are left to physics: they hang from the rest by their joints and swing behind, as a string
/// does.
class PullInItemManager : public TuggedItem {
 public:
  Required<Object> checkTarget;              ///< the probe
  LayerMask checkMask;                       ///< targets
  float moveCheckDistant = 0;                ///< world units
  std::vector<Ref<Rigidbody>> turnOffRigid;  ///< the pieces, which are stiff while the group is carried

  void OnStartTouchItem(Vec2 pos) override;
  void OnDragItem(Vec2 pos) override;
  void OnEndTouchItem() override;
  void Validate(Checker& check) const override { check.Set(checkMask); }

  COMPONENT(PullInItemManager, TuggedItem, checkTarget, checkMask, moveCheckDistant, turnOffRigid)

 private:
  void SetMoveAll(bool asOne);
  /// Moves the root, and so every stiff piece, but not those that hang loose.
  void Carry(Vec2 finger);

  bool isMoveAll = false;
};

}  // namespace fb
