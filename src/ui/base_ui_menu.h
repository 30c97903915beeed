#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fb {

enum class UILayer { Menu, Popup, Top };

/// What an opener hands a screen; each screen says what it expects.
using UIParams = std::vector<std::any>;

/// Base of the game's interface components.
class BaseUIComp : public Component {
  COMPONENT(BaseUIComp, Component)
};

/// Base of every screen and popup; it stands on the root of the screen's template.
class BaseUIMenu : public BaseUIComp {
 public:
  fb::UILayer UILayer = fb::UILayer::Menu;
  /// The name that it was first opened by; still empty during that first Init.
  std::string UIID;

  /// Called at every opening, and the first time before Start.
  virtual void Init(const UIParams& /*initParams*/) {}
  /// Only hides; the manager's lists are CanvasManager::CloseUI's business.
  virtual void Close() { object().Hide(); }
  virtual void OnBackClick() {}

  COMPONENT(BaseUIMenu, BaseUIComp, UILayer)
};

}  // namespace fb
