/*
 * Freezes one marker per tap and, with the last, judges the whole round. StartRound puts the
 * markers back and sets the first one sliding; each tap stores a coordinate and either starts the
 * next marker or calls Judge, whose pointer movement ends in a win or a loss. OnContinue replays
 * only after a miss.
 */
#include "mechanics/timing/tap_in_item_controller.h"

namespace fb {
namespace {

constexpr float kPointerTime = 0.5f;

}  // namespace

void TapInItemController::OnStartTouchItem(Vec2 pos) {
  // After the last marker, taps do nothing until a new round resets curItemId.
  if (curItemId >= itemDatas.size()) return;
  BaseItemController::OnStartTouchItem(pos);
  const TapItemData& marker = itemDatas[curItemId++];
  passData.push_back(Along(marker.target->anchoredPosition(), marker.moveWay));
  moveTween.Kill();
  curItemId < itemDatas.size() ? SlideMarker() : Judge();
}

void TapInItemController::OnContinue() {
  if (!std::exchange(missed_, false)) return;
  moveItem->SetAnchoredPosition(pointerStart);
  StartRound();
}

void TapInItemController::Start() {
  pointerStart = moveItem->anchoredPosition();
  StartRound();
}

void TapInItemController::StartRound() {
  pointerTween.Kill();
  passData.clear();
  curItemId = 0;
  for (const TapItemData& marker : itemDatas) marker.target->SetAnchoredPosition(marker.startPos);
  SlideMarker();
}

void TapInItemController::SlideMarker() {
  const TapItemData& marker = itemDatas[curItemId];
  moveTween = tween()
                  .AnchoredMove(*marker.target, marker.endPos, marker.moveTime)
                  .Linear()
                  .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TapInItemController::Judge() {
  bool pass = true;
  Vec2 aim{0};
  for (size_t i = 0; i < itemDatas.size(); ++i) {
    pass = pass && Clamp(passData[i], itemDatas[i].winRange) == passData[i];
    // Each marker fills in one coordinate of the aim: one that slides along X and froze at 120
    // gives aim.x 120. A coordinate without a marker stays 0.
    Along(aim, itemDatas[i].moveWay) = passData[i];
  }
  missed_ = !pass;
  pointerTween = tween().AnchoredMove(*moveItem, aim, kPointerTime).Linear().OnComplete([this, pass] {
    if (!pass) return OnLose();
    isCheck = true;
    CheckWin();
  });
}

}  // namespace fb
