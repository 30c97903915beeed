#pragma once

#include "engine/render/text.h"
#include "mechanics/arcade/runner_item.h"
#include "mechanics/arcade/spawn_item_manager.h"
#include "mechanics/common/held_sound.h"

namespace fb {

/// Catches the wanted things among those that a spawner sends.
class MoveCollectItemController : public RunnerItem {
 public:
  Required<Text> numText;
  Required<SpawnItemManager> spawnManager;
  SoundId itemMoveSFX;  ///< looped during an attempt

  void UpdateNumText();
  void Start() override;

  COMPONENT(MoveCollectItemController, RunnerItem, numText, spawnManager, itemMoveSFX)

 private:
  void OnAttempt() override;
  void OnContact(WinPosCheck& thing) override;
  void OnBackAtStart() override { UpdateNumText(); }

  HeldSound moveSource;
};

}  // namespace fb
