#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fb {

/// How a popup comes and goes. Each operation calls back once, at its end; start none while one runs.
class BaseUIOpenCloseEffect : public Component {
 public:
  std::vector<Ref<Object>> targets;
  std::vector<float> effectTimes;  ///< seconds

  virtual void OpenUI(Callback onComplete) = 0;
  virtual void CloseUI(Callback onComplete) = 0;

  COMPONENT(BaseUIOpenCloseEffect, Component, targets, effectTimes)
};

/// Slides the first target, which keeps the size of its anchor box. Runs on real time.
class PopupOpenCloseEffect : public BaseUIOpenCloseEffect {
 public:
  Vec2 startPos{0}, endPos{0};  ///< the panel's offset while closed, and while open
  Ease openEase = Ease::OutBack;
  Ease closeEase = Ease::InBack;

  void OpenUI(Callback onComplete) override { Slide(startPos, endPos, openEase).OnComplete(onComplete); }
  void CloseUI(Callback onComplete) override { Slide(endPos, startPos, closeEase).OnComplete(onComplete); }

  void Validate(Checker& check) const override { check.NotEmpty(targets, effectTimes); }

  COMPONENT(PopupOpenCloseEffect, BaseUIOpenCloseEffect, startPos, endPos, openEase, closeEase)

 private:
  Tween Slide(Vec2 from, Vec2 to, Ease ease);
};

/// Moves each target on its own timing, by its entry in every list. Runs on scaled time.
class WinPopupOpenCloseEffect : public BaseUIOpenCloseEffect {
 public:
  std::vector<Vec2> startPos, endPos;  ///< anchored positions while closed, and while open
  // Mind the names: the way to endPos has `endTime` and `closeEase`, and the way back the other two.
  std::vector<float> startTime, endTime;  ///< seconds into the sequence
  std::vector<Ease> openEase, closeEase;

  void OpenUI(Callback onComplete) override;
  void CloseUI(Callback onComplete) override;

  void Validate(Checker& check) const override;

  COMPONENT(WinPopupOpenCloseEffect, BaseUIOpenCloseEffect, startPos, endPos, startTime, endTime, openEase,
            closeEase)

 private:
  Tween MoveAll(const std::vector<Vec2>& to, const std::vector<float>& at, const std::vector<Ease>& eases);
};

}  // namespace fb
