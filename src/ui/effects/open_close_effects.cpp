/*
 * Builds the tweens that carry popups between their closed and open places: one target by its
 * offsets, or several within one sequence.
 */
#include "ui/effects/open_close_effects.h"

namespace fb {

Tween PopupOpenCloseEffect::Slide(Vec2 from, Vec2 to, Ease ease) {
  const auto place = [this](Vec2 offset) { targets.front()->SetOffsets(offset, offset); };
  // Set at once, so that the panel isn't seen at its old place before the tween's first step.
  place(from);
  return tween().Value(from, to, effectTimes.front(), place).SetEase(ease).Unscaled();
}

void WinPopupOpenCloseEffect::OpenUI(Callback onComplete) {
  // Opening starts from the closed places, wherever the targets were; CloseUI sets nothing and
  // moves on from where they are.
  for (size_t i = 0; i < targets.size(); ++i) targets[i]->SetAnchoredPosition(startPos[i]);
  MoveAll(endPos, endTime, closeEase).OnComplete(std::move(onComplete));
}

void WinPopupOpenCloseEffect::CloseUI(Callback onComplete) {
  MoveAll(startPos, startTime, openEase).OnComplete(std::move(onComplete));
}

void WinPopupOpenCloseEffect::Validate(Checker& check) const {
  // A list may be longer than `targets`, but a shorter one would be read past its end in MoveAll.
  const auto coverTargets = [&](const auto&... lists) { (check.AtLeast(lists, targets.size()), ...); };
  coverTargets(effectTimes, startPos, endPos, startTime, endTime, openEase, closeEase);
}

Tween WinPopupOpenCloseEffect::MoveAll(const std::vector<Vec2>& to, const std::vector<float>& at,
                                       const std::vector<Ease>& eases) {
  Sequence moves = tween().Sequence();
  for (size_t i = 0; i < targets.size(); ++i) {
    moves.Insert(at[i], tween().AnchoredMove(*targets[i], to[i], effectTimes[i]).SetEase(eases[i]));
  }
  return moves;
}

}  // namespace fb
