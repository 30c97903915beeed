#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "mechanics/common/tapped_item.h"

namespace fb {

class ScrewItemManager;

/// A screw that one tap turns out and selects, and another turns back in. It goes on holding its planks
/// until it is moved to a free hole.
class ScrewItemController : public TappedItem {
 public:
  Required<ScrewItemManager> screwManager;
  Required<Object> inState;   ///< the screwed-in picture, which turns and slides
  Required<Object> outState;  ///< the unscrewed picture
  Vec2 turnOffInStatePos{0};  ///< the anchored position that `inState` turns out to
  float moveTime = 0.2f;      ///< seconds of turning
  /// Holds planks, and marks its hole as taken.
  Required<Collider> physicCollider;

  /// Turns it back in where it is.
  void UnSelectScrew();
  /// Carries it to a world point and turns it in there.
  void MoveToPos(Vec2 pos);
  bool IsBoundFor(Vec2 pos) const { return destination_ == pos; }

  void OnStartTouchItem(Vec2 pos) override;
  void Start() override { ShowOut(false); }

  COMPONENT(ScrewItemController, TappedItem, screwManager, inState, outState, turnOffInStatePos, moveTime,
            physicCollider)

 private:
  void TurnOut();
  /// Slides and spins `inState`.
  Sequence Turn(Vec2 to, float angle);
  /// Swaps in the picture that turns, at the height where it starts going in.
  void ReadyToTurnIn();
  void ShowOut(bool out);

  bool isOut = false;
  bool isAnimRuning = false;  ///< taps are ignored meanwhile
  /// One at a time: a turn that was overtaken must not swap the pictures later.
  HeldTween motion_;
  std::optional<Vec2> destination_;  ///< while it travels
};

}  // namespace fb
