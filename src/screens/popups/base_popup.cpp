/*
 * Carries a popup through opening, dismissal and closing. visit_ changes at each opening and
 * closing, and delayed callbacks compare their own copy with it, so one left over from an earlier
 * visit does nothing.
 */
#include "screens/popups/base_popup.h"

#include "ui/canvas_manager.h"

namespace fb {
namespace {

constexpr float kDimTime = 0.2f;
/// The shade stays while the card gathers itself to leave.
constexpr float kUndimDelay = 0.12f;

}  // namespace

void BasePopup::Init(const UIParams&) {
  ++visit_;
  if (dim) dim->alpha = 0;
  FadeDim(1, 0);
  isAnimRuning = effect != nullptr;
  // While the effect runs, the arrival time is infinite, so ShownAt lies later than any real time.
  arrivedAt_ = effect ? kNever : scene().time().realNow;
  if (!effect) return;
  effect->OpenUI(WhileAlive([this, visit = visit_] {
    if (visit != visit_) return;
    isAnimRuning = false;
    arrivedAt_ = scene().time().realNow;
    OnOpened();
  }));
}

void BasePopup::Close() {
  ++visit_;
  CancelCalls();
  BaseScreen::Close();
  HoldTime(false);
}

void BasePopup::Dismiss(Callback action) {
  const Callback finish = WhileAlive([this, action, visit = visit_] {
    if (visit != visit_) return;
    isAnimRuning = false;
    // Released before the action, which therefore does not run under this popup's own hold.
    HoldTime(false);
    Call(action);
    if (visit == visit_) Close();  // unless the action has opened it anew
  });
  isAnimRuning = true;
  FadeDim(0, kUndimDelay);
  effect ? effect->CloseUI(finish) : finish();
}

Callback BasePopup::IfStillOpen(Callback action) const {
  return WhileAlive([this, action, visit = visit_] {
    if (visit == visit_ && !isAnimRuning) action();
  });
}

void BasePopup::HoldTime(bool hold) {
  if (std::exchange(holdsTime_, hold) == hold) return;
  const auto holds = [](const auto& screen) {
    const auto* popup = dynamic_cast<const BasePopup*>(screen.second.get());
    return popup && popup->holdsTime_;
  };
  // Time resumes only when no loaded popup holds it: if two hold and one closes, the scale stays
  // 0.
  scene().time().scale = std::ranges::any_of(CanvasManager::Ins->loaded(), holds) ? 0 : 1;
}

void BasePopup::HandleClick(const Callback& action) {
  if (!isAnimRuning) BaseScreen::HandleClick(action);
}

void BasePopup::FadeDim(float to, float delay) {
  if (dim) dimTween_ = tween().Fade(*dim, to, kDimTime).SetDelay(delay).Unscaled();
}

}  // namespace fb
