/*
 * Throws pooled knives at a steady pace while the finger is down. A thrown knife moves itself,
 * looks for what it touches and reports to its owner, which counts the hit or fails the attempt
 * and restarts it after a pause. `curKnife` is the knife waiting to be thrown; it has to be placed
 * before the throwing routine launches it, which the start, a restart and the routine itself see
 * to.
 */
#include "mechanics/aim_throw/throw_knife_item_controller.h"

#include "engine/physics/physics.h"
#include "mechanics/common/munch.h"
#include "mechanics/common/pool.h"
#include "mechanics/common/refusal.h"
#include "runtime/game_manager.h"
#include "runtime/input_controller.h"
#include "runtime/play_area.h"

namespace fb {
namespace {

constexpr float kOffScreen = 9;  // world units above or below the middle, on the tallest screen

}  // namespace

void KnifeController::Setup(ThrowKnifeItemController& owner) {
  controller = &owner;
  isMove = false;
  checkCollider->SetEnabled(false);
}

void KnifeController::StartMove() {
  isMove = moveUp = true;
  checkCollider->SetEnabled(true);
}

void KnifeController::CheckTouchCollider() {
  // The order ranks the outcomes, and one at most is acted on in a frame: a knife that touches
  // both another knife and the wall fails the attempt and is not counted.
  if (Object* hit = Meet(checkMask, onTouchItem)) {
    controller->OnKnifeTouchKnife(*hit);
  } else if (Object* prize = Meet(winMask, onTouchWin)) {
    prize->Hide();
    controller->OnKnifeTouchItem();
  } else if (Meet(wallMask, onTouchWall)) {
    controller->OnKnifeTouchWall();
  }
}

void KnifeController::Update() {
  if (!isMove) return;
  object().MoveBy({0, (moveUp ? moveSpeed : -moveSpeed) * deltaTime()});
  // A dropping knife no longer looks for contacts, so it can neither count nor fail on its way
  // down.
  if (moveUp) CheckTouchCollider();
  // One that flew past everything goes before it reaches the line and the buttons at the top.
  if (moveUp ? object().position().y > kPlayArea.max().y : object().position().y < -kOffScreen)
    object().Hide();
}

Object* KnifeController::Meet(LayerMask layers, OnTouchAction action) {
  Hits hits = physics().Touching(*checkCollider, layers);
  // Leaves out the knife's own collider and those of its children, so that it cannot meet itself
  // on a layer it shares with other knives.
  std::erase_if(hits, [this](const Collider* hit) { return hit->object().IsWithin(object()); });
  if (hits.empty()) return nullptr;
  Object& other = hits.front()->object();
  if (action == OnTouchAction::TurnOff) {
    object().Hide();
  } else if (action == OnTouchAction::Stay) {
    object().SetParent(other);
    object().SetAsFirstSibling();
    // The collider stays enabled, so a knife that is stuck can still be met by later ones.
    isMove = false;
  } else if (action == OnTouchAction::Drop) {
    MoveDown();
  }
  return &other;
}

void ThrowKnifeItemController::OnKnifeTouchKnife(Object& hit) {
  if (decided()) return;
  isTouch = false;
  spawnKnife.Stop();
  InputController::Ins->SetIsPlaying(false);
  SayNo(tween(), hit);
  // `decided()` looks this call up by its name, so the two strings must stay the same. Until it
  // runs, knives still in the air cannot count or fail again.
  CallLater("Restart", 1 + kLossBeat, [this] { Restart(); });
}

void ThrowKnifeItemController::OnKnifeTouchItem() {
  PlaySound(checkedSFX);
  if (gameType == GameType::GetItem) Count();
}

void ThrowKnifeItemController::OnKnifeTouchWall() {
  PlaySound(hitWallSFX);
  if (gameType == GameType::NumKnife) Count();
}

void ThrowKnifeItemController::Restart() {
  if (GameManager::Ins->playing()) InputController::Ins->SetIsPlaying(true);
  curNum = 0;
  UpdateNumText();
  // Comes before PlaceKnife, or the knife that was waiting would stay in view beside the new one.
  for (KnifeController* knife : knives) knife->object().Hide();
  SetShown(targetItem, true);
  if (moveTarget) moveTarget->SetPosition(targetStart);
  PlaceKnife();
  OnRestart.Raise();
}

void ThrowKnifeItemController::UpdateNumText() {
  if (numText) numText->text = std::to_string(curNum) + "/" + std::to_string(numNeed);
}

KnifeController& ThrowKnifeItemController::GetKnifeController() {
  KnifeController& knife = TakeFromPool(knives, *knifePrefabs, *knivesParent);
  // It may have been stuck in something that has turned since.
  Object& body = knife.object();
  body.SetParent(*knivesParent, false);
  body.SetLocalAngle(knifePrefabs->object().localAngle());
  body.SetScale(knifePrefabs->object().scale());
  knife.Setup(*this);
  body.Show();
  return knife;
}

void ThrowKnifeItemController::OnStartTouchItem(Vec2 pos) {
  BaseItemController::OnStartTouchItem(pos);
  isTouch = !isCheck;
  // Letting go and touching again within the pause does not start a second routine. The one still
  // running sees `isTouch` set and goes on, so quick taps cannot beat the pace.
  if (!spawnKnife.running()) spawnKnife = StartRoutine(ThrowKnifeIE());
  if (moveTarget) offSet = pos - moveTarget->position();
}

void ThrowKnifeItemController::OnDragItem(Vec2 pos) {
  const Vec2 to = pos - offSet;
  if (moveTarget) moveTarget->SetPosition({Clamp(to.x, xMoveLimit), Clamp(to.y, yMoveLimit)});
}

void ThrowKnifeItemController::OnEndTouchItem() {
  BaseItemController::OnEndTouchItem();
  isTouch = false;
}

void ThrowKnifeItemController::Start() {
  if (moveTarget) targetStart = moveTarget->position();
  UpdateNumText();
  PlaceKnife();
}

Routine ThrowKnifeItemController::ThrowKnifeIE() {
  while (isTouch && InputController::Ins->IsPlaying()) {
    curKnife->StartMove();
    PlaySound(startSFX);
    co_await Seconds(timeBetweenKnife / 2);
    // With 0.4 seconds between knives, the next one appears 0.2 seconds after a throw and flies
    // 0.2 seconds later. The finger is checked only at the top of the loop, so a release in
    // between still leaves a knife ready.
    PlaceKnife();
    co_await Seconds(timeBetweenKnife / 2);
  }
}

void ThrowKnifeItemController::PlaceKnife() {
  curKnife = &GetKnifeController();
  curKnife->object().SetPosition(knivesStartPos->position());
}

void ThrowKnifeItemController::Count() {
  if (decided()) return;
  ++curNum;
  UpdateNumText();
  if (curNum < numNeed) return;
  isCheck = true;
  // Ends the throwing routine at its next check, even if the finger is still down.
  isTouch = false;
  CheckWin();
}

}  // namespace fb
