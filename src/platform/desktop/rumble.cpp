#include "platform/desktop/rumble.h"

#include <SDL.h>

namespace fb {
namespace {

constexpr Uint16 kStrength = 0x8000;  ///< half of what the motors can do
constexpr Uint32 kPulseMs = 40;

}  // namespace

Rumble::Rumble() : available_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

Rumble::~Rumble() {
  if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Rumble::Pulse() {
  if (!available_) return;
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    // A controller stays open once used, because closing it would cut the pulse short.
    SDL_GameController* controller =
        SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    if (!controller && SDL_IsGameController(device)) controller = SDL_GameControllerOpen(device);
    if (controller) SDL_GameControllerRumble(controller, kStrength, kStrength, kPulseMs);
  }
}

}  // namespace fb
