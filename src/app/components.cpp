#include "app/components.h"

#include "mechanics/families.h"
#include "runtime/components.h"
#include "screens/components.h"
#include "services/sound_manager.h"
#include "services/vibrate_manager.h"
#include "ui/canvas_manager.h"
#include "ui/update_canvas_safe_size.h"

namespace fb {

const Registry& GameComponents() {
  static const Registry all = [] {
    Registry registry;
    registry.Add<SoundManager, VibrateManager, QornExtension::Common::TakeScreenShot>();

    registry.Add<BaseUIMenu, CanvasManager, UpdateCanvasSafeSize>();

    RegisterRuntime(registry);
    RegisterMechanics(registry);
    RegisterScreens(registry);
    return registry;
  }();
  return all;
}

}  // namespace fb
