/*
 * Two routes lead to `OnCheck`: a series of taps on the photo with no long gap in it, or a single
 * touch on a `HeartController`.
 */
#include "mechanics/tap/photo_like_item_controller.h"

namespace fb {
namespace {

constexpr float kHeartScale = 1.5f;
constexpr float kPopSeconds = 0.5f, kFadeSeconds = 0.3f, kStaySeconds = 1;

}  // namespace

void PhotoLikeItemController::OnCheck() {
  PlaySound(checkedSFX);
  ShowLiked(true);
  Object& heart = heartIcon->object();
  heart.SetScale(0);
  // The heart grows for 0.5 seconds and fades in over the first 0.3, then fades out between 1 and
  // 1.3 seconds.
  effect = tween()
               .Sequence()
               .Insert(0, tween().Scale(heart, kHeartScale, kPopSeconds).SetEase(Ease::OutBack))
               .Insert(0, tween().Fade(*heartIcon, 1, kFadeSeconds).Linear())
               .Insert(kStaySeconds, tween().Fade(*heartIcon, 0, kFadeSeconds).Linear());
  isCheck = true;
}

void PhotoLikeItemController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  const double time = scene().time().now;
  // The gap is measured from the previous tap, not from the first, so a whole series may last
  // longer than the limit.
  if (time - preClickTime > maxTimeBetweenClick + Time::kTolerance) curNumClick = 0;
  if (++curNumClick >= numClickNeed) {
    curNumClick = 0;
    OnCheck();
  }
  preClickTime = time;
}

void PhotoLikeItemController::ShowLiked(bool liked) {
  heartIcon->color = kWhite.WithAlpha(0);
  // `liked` serves as an index here and as a number below: true picks the second sprite and adds
  // one.
  heartButton->sprite = heartButtonSprite[liked];
  likeNumText->text = std::to_string(likeStartNum + liked);
}

void HeartController::OnStartTouchItem(Vec2 pos) {
  TappedItem::OnStartTouchItem(pos);
  photoLikeItem->OnCheck();
}

}  // namespace fb
