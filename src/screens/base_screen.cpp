/*
 * Gives a screen's button click its sound, if a sound manager exists, then its action.
 */
#include "screens/base_screen.h"

#include "services/sound_manager.h"

namespace fb {

void BaseScreen::HandleClick(const Callback& action) {
  if (SoundManager::Ins) SoundManager::Ins->PlayButtonSFX();
  action();
}

}  // namespace fb
