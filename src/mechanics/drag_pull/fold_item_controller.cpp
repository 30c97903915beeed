/*
 * Runs a page through three states. A touch puts both pivots at the grip, and short drags redraw
 * the fold. Once a pull reaches PeelDistance, isCheck hands further drags to the base class. A
 * release before that animates the fold point back to the grip, with isAnimRuning turning new
 * touches away until Flatten has restored the page.
 */
#include "mechanics/drag_pull/fold_item_controller.h"

namespace fb {
namespace {

/// A shorter pull has no clear direction to fold in; world units.
constexpr float kLeastPull = 0.1f;
constexpr float kFoldBackSeconds = 0.2f;

}  // namespace

void FoldItemController::SetPivot(Object& rectTransform, Vec2 pivot) {
  const Vec2 to = rectTransform.localPosition() + rectTransform.size() * (pivot - rectTransform.pivot());
  rectTransform.SetPivot(pivot);
  rectTransform.SetLocalPosition(to);
}

void FoldItemController::ResetRect(Object& rect) {
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({0, 0});
  rect.SetAngle(0);
}

void FoldItemController::UpdateFold(Vec2 pos) {
  frontPage->SetPosition(pos);
  // A pull to the right, at 0 degrees, gives a crease at -90 and a flap at -180; straight up gives
  // 0 for both.
  const float crease = AngleOf(frontPage->localPosition()) - 90;
  frontPage->SetAngle(2 * crease);
  backPage->SetParent(*mainParent);
  mask->SetPosition(mix(backPage->position(), pos, 0.5f));
  mask->SetAngle(crease);
  backPage->SetParent(*mask);
  frontPage->Show();
}

void FoldItemController::OnStartTouchItem(Vec2 pos) {
  if (isAnimRuning) return;
  DraggableItem::OnStartTouchItem(pos);
  // isFolding also stays set after a peel, so touching a loose page does not grip it anew.
  if (!std::exchange(isFolding, true)) Grip(pos);  // a second finger takes over the fold as it is
  PlayEffect(holdEffect);
}

void FoldItemController::OnDragItem(Vec2 pos) {
  if (!isFolding) return;
  if (isCheck) return DraggableItem::OnDragItem(pos);
  const Vec2 pull = pos - prePos;
  if (length(pull) < kLeastPull) return;
  if (length(pull) >= PeelDistance(pull)) return Peel(pos);
  foldPoint_ = pos;
  UpdateFold(pos);
}

void FoldItemController::OnEndTouchItem() {
  if (!isFolding) return;
  if (isCheck) {
    rigidbody->isKinematic = false;
  } else {
    FoldBack();
  }
  StopEffect(holdEffect);
  DraggableItem::OnEndTouchItem();
}

void FoldItemController::Validate(Checker& check) const {
  check.That(frontPage->parent() == backPage.get(), frontPage, "must be a child of backPage");
  check.That(!mask->IsWithin(*backPage), mask, "must be outside backPage");
  check.That(!mainParent->IsWithin(*backPage) && !mainParent->IsWithin(*mask), mainParent,
             "must be outside backPage and mask");
  check.That(!backPage->rect().empty(), backPage, "must have a size");
  check.That(checkMagnitude.x > 0 && checkMagnitude.y > 0, checkMagnitude, "must be above 0");
}

void FoldItemController::Start() {
  initMaskPos = mask->position();
  initPos = backPage->position();
}

void FoldItemController::Grip(Vec2 finger) {
  prePos = foldPoint_ = finger;
  const Vec2 grip = (backPage->ToLocal(finger) - backPage->rect().min()) / backPage->size();
  SetPivot(*backPage, grip);
  // The height is mirrored, as the flap is a reflection: a grip at (0.25, 0.2) becomes (0.25, 0.8)
  // here, and UpdateFold's rotation does the rest.
  SetPivot(*frontPage, {grip.x, 1 - grip.y});
}

// The longer axis picks the limit, but the whole length is held against it. With limits (3, 2), a
// pull of (2, 1) is 2.24 long and keeps folding, while (1, 2) peels.
float FoldItemController::PeelDistance(Vec2 pull) const {
  const Vec2 along = glm::abs(pull);
  if (along.x == along.y) return std::max(checkMagnitude.x, checkMagnitude.y);
  return along.x > along.y ? checkMagnitude.x : checkMagnitude.y;
}

void FoldItemController::Peel(Vec2 finger) {
  isCheck = true;
  Grab(finger);
  PlaySound(checkedSFX);
  PlayEffect(checkEffect);
  StopEffect(holdEffect);
}

void FoldItemController::FoldBack() {
  isFolding = false;
  isAnimRuning = true;
  const auto unfold = [this](Vec2 point) {
    // Skips the last bit, where the pull has no direction; Flatten closes it.
    if (distance(point, prePos) >= kLeastPull) UpdateFold(point);
  };
  tween().Value(foldPoint_, prePos, kFoldBackSeconds, unfold).Linear().OnComplete([this] { Flatten(); });
}

void FoldItemController::Flatten() {
  // The mask goes first: after a fold the page is its child and would be dragged along if placed
  // before it. The page's pivot must be (0, 0) again before initPos is applied, since that was
  // measured there.
  mask->SetPosition(initMaskPos);
  mask->SetAngle(0);
  backPage->SetAngle(0);
  SetPivot(*backPage, {0, 0});
  backPage->SetPosition(initPos);
  frontPage->Hide();
  ResetRect(*frontPage);
  isAnimRuning = false;
}

}  // namespace fb
