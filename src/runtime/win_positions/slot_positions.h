#pragma once

#include <vector>

#include "engine/render/image.h"
#include "runtime/effects/base_gameplay_effect_controller.h"
#include "runtime/win_positions/win_pos_check.h"

// Win positions that stay where they are and answer to being reached.

namespace fb {

class ChangeSpriteWinPosCheck : public WinPosCheck {
 public:
  Required<Image> image;
  std::vector<Sprite> sprites;  ///< waiting, reached

  void Setup() override;
  void AddStep() override;
  void Validate(Checker& check) const override;

  COMPONENT(ChangeSpriteWinPosCheck, WinPosCheck, image, sprites)
};

/// A pooled thing to collect, which its spawner gives a new picture and id for each use.
class CollectItemWinPosCheck : public WinPosCheck {
 public:
  Required<Image> icon;
  ColliderType colliderType = ColliderType::Box;
  Required<Object> curTrans;  ///< what the spawner moves

  Object& CurTrans() const { return *curTrans; }
  void SetSprite(const Sprite& sprite, int id);

  void Setup() override;
  void AddStep() override;
  void Validate(Checker& check) const override;

  COMPONENT(CollectItemWinPosCheck, WinPosCheck, icon, colliderType, curTrans)
};

class HighLightWinPosCheck : public WinPosCheck {
 public:
  Required<Object> highLight;

  void TurnOnOffHighLight(bool isOn) { highLight->SetShown(isOn); }
  void Start() override { TurnOnOffHighLight(false); }

  COMPONENT(HighLightWinPosCheck, WinPosCheck, highLight)
};

class HoldMultiWinPosCheck : public WinPosCheck {
 public:
  int curStep = 0;

  void Setup() override {
    curStep = 0;
    WinPosCheck::Setup();
  }

  COMPONENT(HoldMultiWinPosCheck, WinPosCheck, curStep)
};

/// A slot with several places, which fill in order. Once full it stays closed.
class MultiWinPosCheck : public WinPosCheck {
 public:
  std::vector<Ref<Object>> winPos;
  Ref<BaseGameplayEffectController> onComplete;

  /// The next free place; there must be one.
  Object& GetTargetPos() const { return *winPos.at(curId); }
  int GetCurId() const { return curId; }

  void AddStep() override;
  void RemoveStep() override { --curId; }
  void Validate(Checker& check) const override;

  COMPONENT(MultiWinPosCheck, WinPosCheck, winPos, onComplete)

 private:
  int curId = 0;
};

class PlayEffectWinPosCheck : public WinPosCheck {
 public:
  Required<BaseGameplayEffectController> effect;
  float stopEffectTime = 0;  ///< seconds until it accepts again; 0 for never

  void AddStep() override;
  void StopEffect();

  COMPONENT(PlayEffectWinPosCheck, WinPosCheck, effect, stopEffectTime)
};

/// A spot that takes some passes of a cleaning tool.
class CleanWinPosCheck : public WinPosCheck {
 public:
  int numNeed = 0;

  /// Counts a pass; true once there have been enough.
  bool AddCheckTime();

  COMPONENT(CleanWinPosCheck, WinPosCheck, numNeed)

 private:
  int curNum = 0;
};

/// A picture that fades while it is rubbed.
class EraseWinPosCheck : public WinPosCheck {
 public:
  float checkTime = 0;  ///< seconds of rubbing that it takes
  Required<Image> target;

  /// True once it is gone.
  bool AddCheckTime(float addTime);

  void Setup() override;
  void Validate(Checker& check) const override;

  COMPONENT(EraseWinPosCheck, WinPosCheck, checkTime, target)

 private:
  float countDown = 0;  ///< seconds rubbed so far
};

}  // namespace fb
