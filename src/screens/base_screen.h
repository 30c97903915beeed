#pragma once

#include "engine/widgets/button.h"
#include "ui/base_ui_menu.h"

namespace fb {

/// A screen or popup with buttons.
class BaseScreen : public BaseUIMenu {
  COMPONENT(BaseScreen, BaseUIMenu)

 protected:
  /// From now on the button's clicks go through HandleClick to that handler of this screen.
  template <class Screen>
  void Wire(Button* button, void (Screen::*handler)()) {
    const Callback action = [this, handler] { (static_cast<Screen*>(this)->*handler)(); };
    button->onClick.Subscribe(this, [this, button, action] {
      if (button->pressedAt() >= ShownAt(*button)) HandleClick(action);
    });
  }
  /// The real time since which the button has been there to be pressed. A click whose finger came down
  /// before then was meant for what lay there earlier, and is ignored.
  virtual double ShownAt(const Button&) const { return 0; }
  /// Plays the button sound and acts. A screen that is not always ready puts its guard here.
  virtual void HandleClick(const Callback& action);
};

}  // namespace fb
