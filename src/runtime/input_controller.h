#pragma once

#include <vector>

#include "runtime/base_item_controller.h"

namespace fb {

/// The touch loop: finds the item under each new finger and keeps calling it until that finger lifts.
class InputController : public Component {
 public:
  enum class TouchState { Start, Drag, End };

  static inline Ref<InputController> Ins;

  /// The layers whose colliders can be touched.
  LayerMask itemMask;

  bool IsPlaying() const { return isPlaying; }
  /// Switching off lets go of every held item: each gets `OnCancelTouchItem` in place of its end of touch.
  void SetIsPlaying(bool value);

  /// Whether a screen point is over an interface element other than a scroll view.
  bool CheckUI(Vec2 pos) const;
  /// `itemId` is the finger's id.
  void OnTouchAction(TouchState state, int itemId, Vec2 worldPos);
  /// The device took the finger away: its item is let go as when play stops, unless another finger holds it.
  void CancelTouch(int finger);
  /// The item that a touch at this world point would get.
  BaseItemController* ItemAt(Vec2 worldPos) const;
  /// The finger whose touch is being handed to an item just now.
  int finger() const { return finger_; }
  /// Whether that finger is down on the item, as far as the touch loop knows.
  bool Holds(int finger, const BaseItemController& item) const {
    return finger < std::ssize(curItem) && curItem[finger] == &item;
  }

  void Awake() override { Ins = this; }
  void EarlyUpdate() override;

  COMPONENT(InputController, Component, itemMask)

 private:
  struct Choice {
    BaseItemController* item = nullptr;
    std::vector<BaseItemController*> passed;  ///< those under the finger that gave way to it
  };
  Choice Choose(Vec2 worldPos) const;

  bool isPlaying = false;
  std::vector<Ref<BaseItemController>> curItem;  ///< by finger id
  int finger_ = 0;
};

}  // namespace fb
