#include "screens/base_screen.h"

#include "services/sound_manager.h"

namespace fb {

void BaseScreen::HandleClick(const Callback& action) {
  PlaySound(SoundManager::kButton);
  action();
}

}  // namespace fb
