/*
 * Hands the runtime's component types to the registry in one call, group by group: managers and
 * input, the level's controllers, win positions, effects and small display components. The types
 * are template arguments, so the list is fixed when the program is built. Nothing here finds a
 * component class by itself, so a new one has to be added to the list by hand.
 */
#include "runtime/components.h"

#include "engine/templates/registry.h"
#include "runtime/decoration.h"
#include "runtime/dynamic_data_manager.h"
#include "runtime/effects/animation_effects.h"
#include "runtime/effects/control_effects.h"
#include "runtime/effects/feedback_effects.h"
#include "runtime/effects/motion_effects.h"
#include "runtime/effects/picture_effects.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"
#include "runtime/level_controller.h"
#include "runtime/life_controller.h"
#include "runtime/win_positions/moving_positions.h"
#include "runtime/win_positions/slot_positions.h"

namespace fb {

void RegisterRuntime(Registry& registry) {
  registry.Add<DynamicDataManager, GameManager, InputController>();
  // CountDownController has no include of its own above; its declaration comes in through one of
  // the other headers.
  registry.Add<LevelController, CountDownController, LifeController>();

  registry.Add<WinPosCheck, DropWinPosCheck, MoveWinPosCheck, RemoveWinPosCheck>();
  registry.Add<ChangeSpriteWinPosCheck, CleanWinPosCheck, CollectItemWinPosCheck, EraseWinPosCheck,
               HighLightWinPosCheck, HoldMultiWinPosCheck, MultiWinPosCheck, PlayEffectWinPosCheck>();

  registry
      .Add<AutoChangeAnimEffectController, PlayAnimEffectController, PlayParticleSystemEffectController>();
  registry.Add<CheckPosPlayEffectController, PlayListEffectController, TurnOnOffEffectController>();
  registry.Add<LongVibrateEffectController, LoopVibrateEffectController, PlaySoundEffectController>();
  registry.Add<AutoRotateEffectController, MoveAnchorEffectController, MoveFromToEffectController,
               OpenCloseEffectController, RotateEffectController, RotateToEffectController,
               ScaleEffectController, ScaleStepEffectController, ShakeEffectController>();
  registry.Add<ChangeSpriteEffectController, ColorAlphaEffectController, FillEffectController,
               ScrollImageEffectController, LineEffectController>();

  // LoopAnimController is left out, as it is only the shared base of the first two and starts no
  // tween itself.
  registry.Add<MoveAnimController, ScaleAnimController, AnimationEventController, AnimationController,
               DeleteLevelRenderTextureSetter, SetLineRendererMaskInteract, UpdateUICollider>();
}

}  // namespace fb
