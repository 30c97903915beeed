#pragma once

#include "services/sound_manager.h"
#include "services/vibrate_manager.h"

namespace fb {

/// Base of everything in a level that can be touched or that a step waits for. Touch points are world
/// units. Several fingers may hold one item at once, and a hidden item still hears from the finger on it.
class BaseItemController : public Component {
 public:
  /// Solved; a template may start an item that way.
  bool isCheck = false;
  SoundId checkedSFX;
  SoundId startTouchSFX = SoundManager::kButton;
  bool startTouchVibrate = false;
  /// A decoy: touching it does not start the countdown.
  bool isFake = false;

  bool IsCheck() const { return isCheck; }

  /// Plays the touch's sound and pulse, and starts the level's play.
  virtual void OnStartTouchItem(Vec2 pos);
  /// Every frame after that while the finger is down, moving or not.
  virtual void OnDragItem(Vec2 pos) = 0;
  /// Asks whether the level is won. It never comes if input is switched off first, as at a win or a loss.
  virtual void OnEndTouchItem();
  /// Instead of that end: input was switched off under the finger, as when play stops at a win, a loss or
  /// a level that goes away. An item that keeps anything going while it is held (an effect, a loop, an aim,
  /// a place off its home) ends it here as its release would, but plays no move and asks for no win: a pull
  /// is called off, not let fly. It comes once, however many fingers held the item.
  virtual void OnCancelTouchItem() {}
  virtual void OnLose();
  /// The level goes on after it was lost. An item that has run its course meanwhile, whether it lost the
  /// level itself or failed while the level was already lost, starts that course again here.
  virtual void OnContinue() {}
  /// Whether a touch on it goes instead to any other item under the finger, wherever that is drawn.
  virtual bool GivesWay() const { return false; }
  /// A touch landed on this one as well, but went to another item.
  virtual void OnTouchGivenAway() {}

  /// Switches the object's own collider, so that a finger finds the item, or what lies beneath it.
  void SetTouchable(bool touchable);

  COMPONENT(BaseItemController, Component, isCheck, checkedSFX, startTouchSFX, startTouchVibrate, isFake)
};

/// Asks the game manager whether the level is won.
void CheckWin(Callback afterWin = {});

}  // namespace fb
