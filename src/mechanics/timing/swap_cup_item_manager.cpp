/*
 * Runs a shell game in which the first cup hides the prize. A reveal lifts that cup and puts it
 * back, the end of that movement starts the shuffle, and a wrong pick leads to another reveal. The
 * cup does the lifting and reports back, while the manager owns the one running routine, which
 * Replace exchanges until the prize is found.
 */
#include "mechanics/timing/swap_cup_item_manager.h"

namespace fb {
namespace {

constexpr Vec2 kLiftedPos{2.7f, 76.9f};
constexpr float kLiftedAngle = -42;
// Seconds.
constexpr float kLiftTime = 0.3f;
constexpr float kDropAt = 0.8f;

}  // namespace

void SwapCupItemController::ShowUnder(bool swapAfter) {
  Sequence sequence = tween().Sequence();
  const auto pose = [&](float at, Vec2 position, float angle) {
    sequence.Insert(at, tween().AnchoredMove(*cup, position, kLiftTime).Linear());
    sequence.Insert(at, tween().Rotate(*cup, angle, kLiftTime).Linear());
  };
  // Up from 0 to 0.3 seconds; a cup that goes back comes down from 0.8 to 1.1, so it stays up for
  // half a second.
  pose(0, kLiftedPos, kLiftedAngle);
  if (isRight && !swapAfter) {
    // Told at once, not when the lift ends, so that a wrong cup still in the air can no longer
    // start a reveal.
    manager->OnFound();
    sequence.OnComplete([this] {
      isCheck = true;
      CheckWin();
    });
  } else {
    pose(kDropAt, {0, 0}, 0);
    sequence.OnComplete([this] { isRight ? manager->Swap() : manager->OnWrong(); });
  }
  liftTween = sequence;
}

Tween SwapCupItemController::Move(Vec2 targetPos, float moveTime) {
  return tween().AnchoredMove(object(), targetPos, moveTime).Linear();
}

void SwapCupItemController::OnStartTouchItem(Vec2 pos) {
  if (manager->revealing() || (isRight && manager->found())) return;
  BaseItemController::OnStartTouchItem(pos);
  ShowUnder(false);
}

void SwapCupItemManager::Start() {
  revealing_ = true;
  cups[0]->ShowUnder(true);
}

void SwapCupItemManager::Swap() {
  revealing_ = false;
  Replace(SwapIE());
}

void SwapCupItemManager::OnWrong() { Replace(Reveal()); }

void SwapCupItemManager::OnFound() {
  found_ = true;
  routine_.Stop();
}

void SwapCupItemManager::Validate(Checker& check) const {
  check.AtLeast(cups, 2);
  check.That(cups.empty() || cups[0]->isRight, cups, "must begin with the right cup");
}

void SwapCupItemManager::Replace(Routine routine) {
  // This does not stop swap_, a tween of its own. The next routine waits for it in FinishSwap, so
  // that SwapIE reads places where the cups are at rest.
  routine_.Stop();
  if (!found_) routine_ = StartRoutine(std::move(routine));
}

Routine SwapCupItemManager::FinishSwap() {
  while (swap_.alive()) co_await NextFrame();
}

Routine SwapCupItemManager::Reveal() {
  co_await FinishSwap();
  revealing_ = true;
  cups[0]->ShowUnder(true);
}

Routine SwapCupItemManager::SwapIE() {
  co_await FinishSwap();
  for (int i = 0; i < swapNum; ++i) {
    const auto [a, b] = DrawPair();
    PlaySound(moveItemSFX);
    const Vec2 from = cups[a]->GetCurAnchorPos(), to = cups[b]->GetCurAnchorPos();
    Sequence swap = tween().Sequence();
    if (passGap > 0 && from != to) {
      // Out to either side of the middle, then on, so that the two cups go round each other.
      const Vec2 along = glm::normalize(to - from);
      // From (0, 0) to (200, 0) with a gap of 40, cup a passes through (100, 40) and cup b through
      // (100, -40).
      const Vec2 side = Vec2(-along.y, along.x) * passGap, middle = (from + to) / 2.f;
      swap.Append(cups[a]->Move(middle + side, timeMove / 2))
          .Join(cups[b]->Move(middle - side, timeMove / 2))
          .Append(cups[a]->Move(to, timeMove / 2))
          .Join(cups[b]->Move(from, timeMove / 2));
    } else {
      swap.Append(cups[a]->Move(to, timeMove)).Join(cups[b]->Move(from, timeMove));
    }
    swap_ = swap;
    co_await FinishSwap();
    co_await Seconds(timeBetweenSwap);
  }
}

std::pair<int, int> SwapCupItemManager::DrawPair() {
  const int count = cups.size();
  int a = random().Int(0, count);
  const int b = (a + random().Int(1, count)) % count;
  // With minCupSpawn 3, two swaps without cup 0 bring curNum to 2, and in a third such draw cup 0
  // takes the place of a. Since b is not 0 here, the two still differ.
  if (a != 0 && b != 0 && ++curNum == minCupSpawn) a = 0;
  if (a == 0 || b == 0) curNum = 0;
  return {a, b};
}

}  // namespace fb
